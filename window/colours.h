#pragma once

#include "colour_role.h"

#include <QColor>

// The real colour of a role on this desktop. The toolkit has no inactive-title-bar colour, so that
// one is a fixed light blue-grey, clearly apart from the button face, white and red.
QColor ColourOf(ColourRole role);
