// The bare Qt program that kvadreli_first_frame is timed against: the same start-up, a plain
// window of the same size with one label, ending after its first frame.
#include "bare_window.h"
#include "exit_after_first_frame.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    BareWindow window;
    exitAfterFirstFrame(window);
    window.show();
    return QApplication::exec();
}
