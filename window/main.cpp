#include "main_window.h"
#include "session_platform.h"

#include <QApplication>
#include <QFileInfo>

int main(int argc, char* argv[])
{
    ChooseSessionPlatform();
    QApplication app(argc, argv);
    // The program sets no name of its own: the desktop lists it under its file name, capitalised
    // as "Kvadreli".
    QString name = QFileInfo(QApplication::applicationFilePath()).completeBaseName().toLower();
    if (!name.isEmpty())
        name[0] = name[0].toUpper();
    QApplication::setApplicationName(name);

    MainWindow window;
    window.show();
    return QApplication::exec();
}
