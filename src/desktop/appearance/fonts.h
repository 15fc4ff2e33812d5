#pragma once

#include "layout/window_layout.h"

#include <QFont>

// Faces drawn to the metrics of the layout's Windows fonts, the Liberation one first. Where the
// font itself is missing, fontconfig would pick one of these anyway, but only after a sorted
// search of every installed face, once per font; naming an installed face straight away lets Qt
// match it at once.
struct MetricTwins {
    const char* family;
    const char* twins[2];
};
inline constexpr MetricTwins kMetricTwins[] = {
    {"Arial", {"Liberation Sans", "Arimo"}},
    {"Times New Roman", {"Liberation Serif", "Tinos"}},
};

// A font of the layout, resolved once and shared by every widget that uses it.
const QFont& fontOf(const Layout::FontSpec& layoutFont);
