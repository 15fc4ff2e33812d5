#include "desktop/settings/desktop_double_click.h"

// Qt's Windows platform takes the double-click time from Windows' own setting.
void takeDesktopDoubleClickTime() {}
