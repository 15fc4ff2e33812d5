#include "desktop/window_keeping/desktop_entry.h"

#include <QIcon>
#include <QPixmap>
#include <QWidget>

// The page names the program itself: its title is the window's, its icon the owl (index.html).
void NameDesktopEntry() {}

// In the page the window is the page's content, not a window on it: without a frame, Qt draws no
// title bar of its own. The page's screen is the window's size (packaging/web/page.js), so that
// the window keeper places it in the screen's corner and it fills the page.
void ShowAsTheProgram(QWidget& window, const QPixmap& owl)
{
    // Frameless alone: with the dialog frame's hints Qt would put the title bar back.
    window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    window.setWindowIcon(QIcon(owl));
}
