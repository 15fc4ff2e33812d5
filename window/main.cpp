#include "accessibility.h"
#include "accessibility_watcher.h"
#include "character_set.h"
#include "keyboard_play.h"
#include "main_window.h"
#include "platform_theme.h"
#include "scanning/qt_step_timer.h"
#include "scanning/switch_scanning.h"
#include "session_platform.h"
#include "start_options.h"

#include <QApplication>
#include <QFileInfo>

#include <cstdio>

namespace {

QStringList Arguments(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

}  // namespace

int main(int argc, char* argv[])
{
    // Before the application object, so that --help and a mistyped option need no display.
    const StartChoice choice = ChooseStart(Arguments(argc, argv), QStringLiteral(KVADRELI_VERSION));
    switch (choice.action) {
    case StartChoice::Action::ShowHelp:
    case StartChoice::Action::ShowVersion:
        std::fputs(choice.text.toLocal8Bit().constData(), stdout);
        return 0;
    case StartChoice::Action::Refuse:
        std::fputs((choice.text + QLatin1Char('\n')).toLocal8Bit().constData(), stderr);
        return 2;
    case StartChoice::Action::Run:
        break;
    }

    ChooseSessionPlatform();
    ChooseDesktopTheme();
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
    const StartOptions& options = choice.options;
    if (options.keyboard || options.scanning)
        window.keyboardPlay().keepOn();
    if (options.scanning)
        new SwitchScanning(window, std::make_unique<QtStepTimer>(), options.scanStep);
    window.show();
    return QApplication::exec();
}
