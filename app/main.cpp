#include "app/drill_window.h"
#include "controls/owl_pixmap.h"
#include "desktop/character_set.h"
#include "desktop/desktop_entry.h"
#include "desktop/drawn_font_files.h"
#include "desktop/platform_theme.h"
#include "desktop/session_platform.h"

#include <QApplication>
#include <QFileInfo>

int main(int argc, char* argv[])
{
    ChooseSessionPlatform();
    ChooseDesktopTheme();
    UseOnlyDrawnFontFiles();
    NameDesktopEntry();
    QApplication app(argc, argv);
    // After QApplication, which sets the locale from the environment, and before the window
    // publishes its title.
    UseUtf8CharacterSet();
    // The program sets no name of its own: the desktop lists it under its file name, capitalised
    // as "Kvadreli".
    QString name = QFileInfo(QApplication::applicationFilePath()).completeBaseName().toLower();
    if (!name.isEmpty())
        name[0] = name[0].toUpper();
    QApplication::setApplicationName(name);

    const std::unique_ptr<MainWindow> window = OpenDrillWindow();
    ShowAsTheProgram(*window, OwlPixmap());
    window->show();
    return QApplication::exec();
}
