// The bare Qt page that the drill's page is timed against: the same Qt for WebAssembly and the
// same start-up, a plain frameless window of the drill's size with one label (BareWindow), in a
// page of its own (bare_page.html).
#include "bare_window.h"

#include <QApplication>
#include <QWindow>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    BareWindow window;
    // As the drill's window is the page (desktop/page/page_web.cpp): no frame, no title bar.
    window.winId();
    window.windowHandle()->setFlags(Qt::Window | Qt::FramelessWindowHint);
    window.show();
    return QApplication::exec();
}
