#pragma once

class KeyboardPlay;
class MainWindow;

// The screen-reader layer: attached to the window from outside, for as long as the window lives;
// the controls and the window know nothing of it.
//
//   - tells an assistive technology that listens what changed where it cannot see: a cell's name
//     (solved, red), a counter's count, the help panel and what it covers shown or hidden, so that
//     a screen reader's picture of the window never goes stale; the focused cell's change once
//     the focus has moved on, while presses are answered in speech (which tells it already);
//   - keeps a screen reader's click on a cell from counting twice (PressEchoGuard);
//   - has a cell's accessible press action go through that guard;
//   - switches the screen-reader mode (KeyboardPlay, SpokenResults) on and off with the assistive
//     technology (ScreenReaderMode).
//
// Nothing is sent while none listens. Install the interfaces (InstallAccessibility) first.
// Returns the layer's keyboard play, for the program to keep on when asked to (--keyboard).
KeyboardPlay& AttachScreenReaderLayer(MainWindow& window);
