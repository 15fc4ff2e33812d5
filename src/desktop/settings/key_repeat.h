#pragma once

// Asks the window system to send a key held down as presses alone, with one release when it is
// let go. X's key repeat otherwise sends each repeat as a release and a press made at the same
// moment, which Qt marks as a repeat only if the press is already waiting when it reads the
// release: on a busy machine it often is not, and the program sees a key let go and pressed again.
// On X11 this is XKB's detectable auto-repeat, for the program's own connection (no other program
// is touched); elsewhere there is nothing to ask: Windows marks a held key's repeats itself. For
// play where every press of a key counts (the switch scan), which tells a press that comes while
// its key is down for a repeat.
void makeKeyRepeatsDetectable();
