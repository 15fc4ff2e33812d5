#include "accessibility.h"
#include "accessibility_watcher.h"
#include "character_set.h"
#include "desktop_entry.h"
#include "drawn_font_files.h"
#include "main_window.h"
#include "platform_theme.h"
#include "score_column.h"
#include "session_platform.h"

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

    // Before any control exists, so that a screen reader meets each one with its own interface.
    InstallAccessibility();
    MainWindow window;
    WatchAccessibility(window);
    ShowAsTheProgram(window, OwlPixmap());
    window.show();
    return QApplication::exec();
}
