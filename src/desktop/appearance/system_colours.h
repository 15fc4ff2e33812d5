#pragma once

#include <QColor>

#include <optional>

// The desktop's colour of inactive title bars, which Qt's palette has no role for: Windows' own
// system colour there; nothing on X11, whose desktops publish none.
std::optional<QColor> systemInactiveCaption();
