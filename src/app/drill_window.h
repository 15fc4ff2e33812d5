#pragma once

#include "app/start_options.h"
#include "main_window/main_window.h"
#include "play/scan_time.h"
#include "screen_reader/accessible_notices.h"

#include <memory>

// The drill's window as the program opens it, not yet shown: the accessible interfaces installed
// before any control exists (a screen reader meets each control with its own), the window built,
// the screen-reader layer attached, and keyboard play, on while the layer's mode reports an
// assistive technology active; then the modes the command line asked for (keyboard play kept on,
// the scan for switches, paced by time). The program and every test of the whole window open it
// here; the screen-reader layer's notices go to Qt unless told otherwise, and the scan runs on
// the program's time (RealScanTime) unless given one that a test steps by hand.
std::unique_ptr<MainWindow> OpenDrillWindow(
    const StartOptions& options = {},
    const std::shared_ptr<AccessibleNotices>& notices = std::make_shared<QtAccessibleNotices>(),
    ScanTime time = {});
