#include "desktop/appearance/character_set.h"

// The browser takes every text as UTF-16 from Qt, the page's title included: no character set of
// the C library's comes between them.
void useUtf8CharacterSet() {}
