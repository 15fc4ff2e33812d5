// The desktop entry on Windows: the icon is the one in the program's file; Windows reads no entry
// name from the window.
#include "desktop/window_keeping/desktop_entry_native.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>

#include <windows.h>

namespace {

// The name of the program's icon in its resources (app/windows/kvadreli.rc), the name under which
// Qt also gives it to windows that have no icon of their own.
constexpr const wchar_t* kIconResource = L"IDI_ICON1";

// The owl as the program's file shows it: the icon in the .exe, drawn at each of its sizes for
// the title bar, the task bar and Alt+Tab. Null where the executable has no such icon.
QIcon programFileIcon()
{
    QIcon icon;
    for (const int side : {16, 32, 48, 256}) {
        auto* handle = static_cast<HICON>(
            LoadImageW(GetModuleHandleW(nullptr), kIconResource, IMAGE_ICON, side, side, 0));
        if (handle == nullptr)
            continue;
        icon.addPixmap(QPixmap::fromImage(QImage::fromHICON(handle)));
        DestroyIcon(handle);
    }
    return icon;
}

}  // namespace

QIcon programIcon(const QPixmap& owl)
{
    const QIcon fileIcon = programFileIcon();
    return fileIcon.isNull() ? QIcon(owl) : fileIcon;
}

void nameEntryOnWindow(QWidget&) {}
