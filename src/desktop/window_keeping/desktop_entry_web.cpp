#include "desktop/window_keeping/desktop_entry.h"

#include <QIcon>
#include <QPixmap>
#include <QWidget>
#include <QWindow>

// The page names the program itself: its title is the window's, its icon the owl (index.html).
void NameDesktopEntry() {}

// In the page the window is the page's content, not a window on it: without a frame, Qt draws no
// title bar of its own. The page's screen is the window's size (packaging/web/page.js), so that
// the window keeper places it in the screen's corner and it fills the page.
void ShowAsTheProgram(QWidget& window, const QPixmap& owl)
{
    // On the window's own QWindow: the widget's flags stay as they are (setting them there would
    // take the widget out and put it back, and its tab order with it), and with the dialog
    // frame's hints Qt would put the title bar back.
    window.winId();
    window.windowHandle()->setFlags(Qt::Window | Qt::FramelessWindowHint);
    window.setWindowIcon(QIcon(owl));
}
