// The desktop entry in the browser: the page names the program itself, its title the window's
// and its icon the owl (index.html); the window's icon is the owl as it is.
#include "desktop/window_keeping/desktop_entry_native.h"

#include <QIcon>
#include <QPixmap>

QIcon programIcon(const QPixmap& owl) { return QIcon(owl); }

void nameEntryOnWindow(QWidget& /*window*/) {}
