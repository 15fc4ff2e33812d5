// The desktop entry on X11: the owl in the sizes task bars ask for, and the entry named in the
// properties that KWin and GNOME Shell read.
#include "desktop/window_keeping/desktop_entry.h"
#include "desktop/window_keeping/desktop_entry_native.h"

#include "desktop/x11_connection.h"

#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

// The owl centred on a square of transparency: icons are square, and the owl is taller than wide.
QPixmap onSquare(const QPixmap& picture)
{
    const int side = std::max(picture.width(), picture.height());
    QPixmap square(side, side);
    square.fill(Qt::transparent);
    QPainter painter(&square);
    painter.drawPixmap((side - picture.width()) / 2, (side - picture.height()) / 2, picture);
    return square;
}

}  // namespace

// The owl at its own size, and smaller for task bars that ask for small icons.
QIcon programIcon(const QPixmap& owl)
{
    const QPixmap square = onSquare(owl);
    QIcon icon(square);
    for (const int side : {16, 32, 48})
        icon.addPixmap(square.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    return icon;
}

void nameEntryOnWindow(QWidget& window)
{
    xcb_connection_t* connection = x11Connection();
    if (connection == nullptr)
        return;
    const auto id = static_cast<xcb_window_t>(window.winId());
    const xcb_atom_t utf8 = atomNamed(connection, "UTF8_STRING");
    if (utf8 == XCB_ATOM_NONE)
        return;
    for (const char* property : {"_KDE_NET_WM_DESKTOP_FILE", "_GTK_APPLICATION_ID"})
        if (const xcb_atom_t atom = atomNamed(connection, property); atom != XCB_ATOM_NONE)
            xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, atom, utf8, 8,
                                static_cast<std::uint32_t>(std::strlen(kDesktopEntry)),
                                kDesktopEntry);
    xcb_flush(connection);
}
