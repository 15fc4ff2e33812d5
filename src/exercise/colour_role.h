#pragma once

// The colours the exercise speaks of, by role. The core only names them; the window decides which
// real colour each role is on the desktop it runs on.
enum class ColourRole {
    clWhite,            // window background, blank cells, counter panels
    clBtnFace,          // task cells at start, answer cells after a match
    clInactiveCaption,  // answer cells at start, task cells after a match
    clRed,              // an answer cell after a wrong click
    clMaroon,           // the help panel's heading
    clWindowText,       // every other text
};
