/*
 * Reports no caption colour, which makes readableCaption return its fixed one.
 */
#include "desktop/appearance/system_colours.h"

std::optional<QColor> systemInactiveCaption() { return std::nullopt; }
