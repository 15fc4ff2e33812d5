#pragma once

#include "screen_reader/accessible_notices.h"

#include <memory>

class Clock;
class Drill;
class EventWatchers;
class MainWindow;
class ScreenReaderMode;

// The screen-reader layer: attached to the window from outside, for as long as the window lives;
// the controls and the window know nothing of it.
//
//   - tells an assistive technology what changed where it cannot see: a cell's name (solved, red)
//     and a counter's count, read from the game after each press, and the help panel and what it
//     covers shown or hidden, so that a screen reader's picture of the window never goes stale;
//     the focused cell's change once the focus has moved on, while presses are answered in speech
//     (which tells it already);
//   - keeps a screen reader's click on a cell from counting twice (PressEchoGuard), which watches
//     the window's input and takes the cells' accessible presses, on the clock it is given;
//   - answers presses in speech while an assistive technology is active (ScreenReaderMode,
//     SpokenResults).
//
// Install the interfaces (installAccessibility) first. The notices go to Qt unless told otherwise.
// Returns the layer's mode, which reports an assistive technology coming and going, for the
// program to play by keyboard meanwhile.
ScreenReaderMode& attachScreenReaderLayer(const Drill& drill, MainWindow& window,
                                          EventWatchers& watchers,
                                          std::shared_ptr<const Clock> clock,
                                          const std::shared_ptr<AccessibleNotices>& notices);
