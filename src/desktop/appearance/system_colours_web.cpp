#include "desktop/appearance/system_colours.h"

// A page is told no colour of the desktop's title bars.
std::optional<QColor> systemInactiveCaption() { return std::nullopt; }
