#pragma once

// The colours the exercise speaks of, by what they mean. The rules only name them; the desktop
// layer decides which real colour each is on the desktop it runs on (desktop/appearance/colours.h).
enum class ColourRole {
    Background,  // the window, blank cells and the counters: white
    TaskFace,    // task cells at start, answer cells after a match: the desktop's button face
    AnswerFace,  // answer cells at start, task cells after a match: its inactive title bar
    Wrong,       // an answer after a wrong click: red
    Heading,     // the help panel's heading: maroon
    Text,        // every other text: the desktop's window text
};
