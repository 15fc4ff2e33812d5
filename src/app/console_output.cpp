#include "app/console_output.h"

// A program started from a terminal writes to it already.
void OpenConsoleOutput() {}
