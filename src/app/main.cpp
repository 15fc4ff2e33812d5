#include "app/console_output.h"
#include "app/drill_window.h"
#include "app/program_version.h"
#include "app/start_options.h"
#include "app/user_language.h"
#include "controls/owl_pixmap.h"
#include "desktop/appearance/character_set.h"
#include "desktop/window_keeping/desktop_entry.h"
#include "desktop/appearance/drawn_font_files.h"
#include "desktop/settings/platform_theme.h"
#include "desktop/settings/session_platform.h"

#include <QApplication>
#include <QFileInfo>

namespace {

QStringList arguments(int argc, const char* const argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

}  // namespace

int main(int argc, char* argv[])
{
    // Before the application object, so that --help and a mistyped option need no display. Qt's
    // own options stay in argv for QApplication to take.
    const StartChoice choice =
        chooseStart(arguments(argc, argv), QString::fromLatin1(kProgramVersion), usersLanguage());
    switch (choice.action) {
    case StartChoice::Action::ShowHelp:
    case StartChoice::Action::ShowVersion:
        writeToConsole(ConsoleStream::Output, choice.text);
        return 0;
    case StartChoice::Action::Refuse:
        writeToConsole(ConsoleStream::Error, choice.text + QLatin1Char('\n'));
        return 2;
    case StartChoice::Action::Run:
        break;
    }

    chooseSessionPlatform();
    chooseDesktopTheme();
    useOnlyDrawnFontFiles();
    nameDesktopEntry();
    QApplication app(argc, argv);
    // After QApplication, which sets the locale from the environment, and before the window
    // publishes its title.
    useUtf8CharacterSet();
    // The program sets no name of its own: the desktop lists it under its file name, capitalised
    // as "Kvadreli".
    QString name = QFileInfo(QApplication::applicationFilePath()).completeBaseName().toLower();
    if (!name.isEmpty())
        name[0] = name[0].toUpper();
    QApplication::setApplicationName(name);

    const OpenDrill drill = openDrillWindow(choice.options);
    showAsTheProgram(*drill.window, owlPixmap());
    drill.window->show();
    return QApplication::exec();
}
