#pragma once

#include "app/start_options.h"
#include "main/main_window.h"
#include "play/scan_time.h"

#include <memory>

// The drill's window as the program opens it, not yet shown: the accessible interfaces installed
// before any control exists (a screen reader meets each control with its own), the window built,
// and the screen-reader layer attached; then the modes the command line asked for (keyboard play
// kept on, the scan for switches, paced by time). The program and every test of the whole window
// open it here; tests give the scan a time they step by hand (none given: RealScanTime()).
std::unique_ptr<MainWindow> OpenDrillWindow(const StartOptions& options = {}, ScanTime time = {});
