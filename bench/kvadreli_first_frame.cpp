// The drill's start-up as build/kvadreli runs it, from the same window library, ending after the
// first frame so that a process's whole life is the time to its first picture.
#include "controls/owl_pixmap.h"
#include "desktop/window_keeping/desktop_entry.h"
#include "desktop/appearance/drawn_font_files.h"
#include "desktop/settings/platform_theme.h"
#include "exit_after_first_frame.h"
#include "drill_window.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    chooseDesktopTheme();
    useOnlyDrawnFontFiles();
    nameDesktopEntry();
    QApplication app(argc, argv);
    DrillWindow window;
    showAsTheProgram(window, owlPixmap());
    exitAfterFirstFrame(window);
    window.show();
    return QApplication::exec();
}
