#pragma once

class QWidget;

// Ends the event loop as soon as the first frame of the top-level window has been painted and
// handed to the window system: the top level's first paint event arms a zero timer, which fires
// only once the whole frame (children included) has been painted and flushed and the event loop
// runs again.
void exitAfterFirstFrame(QWidget& topLevel);
