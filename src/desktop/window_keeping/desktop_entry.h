#pragma once

#include "desktop/window_keeping/desktop_entry_id.h"

class QPixmap;
class QWidget;

// The program as task bars, window switchers and docks show it: under its desktop entry (the
// one the package installs), with the owl as its window's icon.

// Names the entry for Qt (Wayland's app id, and on X11 from Qt 6.8 the properties below). Before
// the QApplication exists.
void nameDesktopEntry();

// Gives the window the owl as its icon and, on X11, names the entry in the properties that KWin
// (_KDE_NET_WM_DESKTOP_FILE) and GNOME Shell (_GTK_APPLICATION_ID) read, which Qt 6.4 does not
// set. Before the window shows, so that the window manager finds them as it takes the window.
void showAsTheProgram(QWidget& window, const QPixmap& owl);
