#pragma once

#include "layout/window_layout.h"

// Where a window goes on a screen, as plain numbers: the screen's available area (what panels and
// task bars leave free), the window's outer size with its frame, and positions of the frame's
// top-left corner.
struct ScreenPoint {
    int left;
    int top;

    friend bool operator==(const ScreenPoint&, const ScreenPoint&) = default;
};

// The wanted position if the whole window, frame included, lies inside the area there; otherwise
// the nearest position that keeps all of it inside. A window wider than the area has its left
// edge at the area's left edge, a window taller than the area its top edge at the area's top: what
// is lost is the right or bottom end, never the title bar, the close box or the left edge.
ScreenPoint fitOnScreen(const Layout::Rect& available, int frameWidth, int frameHeight,
                        ScreenPoint wanted);
