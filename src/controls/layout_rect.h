#pragma once

#include "layout/window_layout.h"

#include <QRect>

// A rectangle of the layout as the toolkit takes it.
inline QRect toQRect(const Layout::Rect& r) { return {r.left, r.top, r.width, r.height}; }
