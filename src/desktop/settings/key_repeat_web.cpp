#include "desktop/settings/key_repeat.h"

// The browser marks a held key's repeats itself (KeyboardEvent.repeat), which Qt gives as
// repeats: there is nothing to ask.
void makeKeyRepeatsDetectable() {}
