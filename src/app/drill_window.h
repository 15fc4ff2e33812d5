#pragma once

#include "app/start_options.h"
#include "main_window/drill.h"
#include "main_window/main_window.h"
#include "play/scan_time.h"
#include "screen_reader/accessible_notices.h"

#include <memory>

// The drill as the program opens it, not yet shown: the lesson and the window that shows it. The
// window goes first, and everything attached to it with it; the lesson outlives them all.
struct OpenDrill {
    std::unique_ptr<Drill> drill;
    std::unique_ptr<MainWindow> window;
};

// The one place where the drill is put together: the accessible interfaces installed before any
// control exists (a screen reader meets each control with its own), the lesson and its window,
// the window's event watchers (the palette's follower first), the screen-reader layer, and
// keyboard play, on while the layer's mode reports an assistive technology active; then the modes
// the command line asked for (keyboard play kept on, the scan for switches, paced by time). Each
// gets the controls it drives from here. The program and every test of the whole window open it
// here; the screen-reader layer's notices go to Qt unless told otherwise, and the drill's time is
// the program's (realScanTime) unless a test gives one that it steps by hand.
OpenDrill openDrillWindow(
    const StartOptions& options = {},
    const std::shared_ptr<AccessibleNotices>& notices = std::make_shared<QtAccessibleNotices>(),
    ScanTime time = {});
