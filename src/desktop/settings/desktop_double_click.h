#pragma once

// Takes the double-click time that an X desktop's settings manager publishes (XSETTINGS'
// Net/DoubleClickTime) as the application's, where a manager runs and names one; otherwise leaves
// Qt's. Call once the application's connection to the X server is open; on other platforms it
// does nothing.
void takeDesktopDoubleClickTime();
