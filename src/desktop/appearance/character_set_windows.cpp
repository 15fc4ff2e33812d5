#include "desktop/appearance/character_set.h"

// Qt hands its texts to Windows as UTF-16, the title included: no character set of the C
// library's comes between them, so there is nothing to change.
void useUtf8CharacterSet() {}
