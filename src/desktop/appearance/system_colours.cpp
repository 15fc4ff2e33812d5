#include "desktop/appearance/system_colours.h"

std::optional<QColor> SystemInactiveCaption() { return std::nullopt; }
