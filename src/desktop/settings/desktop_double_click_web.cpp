#include "desktop/settings/desktop_double_click.h"

// A page is told no double-click time of the desktop's: Qt's own stands.
void takeDesktopDoubleClickTime() {}
