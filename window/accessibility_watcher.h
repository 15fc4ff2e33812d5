#pragma once

class MainWindow;

// Watches the window for as long as it lives, from outside: the controls know nothing of it.
//
//   - tells an assistive technology that listens what changed where it cannot see: a cell's name
//     (solved, red), a counter's count, the help panel and what it covers shown or hidden, so that
//     a screen reader's picture of the window never goes stale; the focused cell's change once
//     the focus has moved on, while presses are answered in speech (which tells it already);
//   - keeps a screen reader's click on a cell from counting twice (PressEchoGuard);
//   - switches the screen-reader mode on and off with the assistive technology (ScreenReaderMode).
//
// Nothing is sent while none listens. Install the interfaces (InstallAccessibility) first.
void WatchAccessibility(MainWindow& window);
