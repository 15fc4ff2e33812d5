#pragma once

#include "exercise/colour_role.h"

#include <QColor>
#include <QPalette>

// The real colour of a role on this desktop. The toolkit has no inactive-title-bar colour, so that
// one is Windows' own system colour there and a fixed light blue-grey elsewhere, clearly apart
// from the button face, white and red (see readableCaption). The button face and the window text
// are the desktop's where every text stays readable with them, and otherwise Fusion's light button
// face and black (see readableColours).
QColor colourOf(ColourRole role);

// The palette for the window, and so for its push buttons, which the style paints from it: the
// buttons take the cells' button face and window text, so their captions read as the cells' do.
// Where the desktop's button face gave way, all of it is the light palette that goes with the
// light face, the button's bevel and outline included. Follows the application's palette.
QPalette windowPalette();
