#pragma once

// The cold first frame is measured in a fresh process: window_bench runs itself again with
// this flag and the name of a window ("bare" or "kvadreli"), and the child prints the seconds
// that building and rendering that window took, right after its QApplication was created.
inline constexpr const char* kFirstFrameChildFlag = "--first-frame-child";

// Runs in the child, with the QApplication in place; returns the exit code.
int runFirstFrameChild(const char* window);
