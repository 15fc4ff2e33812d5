#include "desktop/appearance/drawn_font_files.h"

// Windows lists its fonts for Qt through its own font system, without fontconfig, and has
// Arial and Times New Roman itself: there is nothing to limit.
void useOnlyDrawnFontFiles() {}
