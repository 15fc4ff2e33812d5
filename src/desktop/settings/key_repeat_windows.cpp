#include "desktop/settings/key_repeat.h"

// Windows sends a held key as presses with the key's previous state set (WM_KEYDOWN's bit 30),
// which Qt gives as repeats: there is nothing to ask.
void makeKeyRepeatsDetectable() {}
