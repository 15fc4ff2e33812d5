#pragma once

#include "layout/window_layout.h"

#include <QFont>

// A font of the layout, resolved once and shared by every widget that uses it.
const QFont& FontOf(const Layout::FontSpec& layoutFont);
