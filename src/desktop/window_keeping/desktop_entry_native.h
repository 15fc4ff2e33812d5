#pragma once

class QIcon;
class QPixmap;
class QWidget;

// What the window system does itself to show the program as its desktop entry; each window system
// implements these in a file of its own (desktop_entry_x11.cpp, desktop_entry_windows.cpp).

// The icon of the program's windows: the owl, as this window system takes icons.
QIcon programIcon(const QPixmap& owl);

// Names the entry in the window's own properties where the window system reads it there; before
// the window shows.
void nameEntryOnWindow(QWidget& window);
