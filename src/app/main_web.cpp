// The drill in the browser: the page (packaging/web/page.js) starts it with its address's query as
// the one argument; the window fills the page, and «выход» ends the lesson on the page's end
// screen, whose «Начать заново» brings a fresh board.
#include "app/drill_window.h"
#include "app/page_address.h"
#include "app/program_version.h"
#include "controls/owl_pixmap.h"
#include "desktop/appearance/drawn_font_files.h"
#include "desktop/page/accessible_page.h"
#include "desktop/page/page.h"
#include "desktop/window_keeping/desktop_entry.h"

#include <QApplication>

#include <functional>

namespace {

// A lesson: a fresh drill and its window, opened afresh for each lesson. Closed («выход»), the
// window is deleted once its handlers are done, then the drill it showed, and the page shows its
// end screen, whose «Начать заново» opens the next.
void openLesson(const StartOptions& options)
{
    OpenDrill lesson = openDrillWindow(options);
    MainWindow* window = lesson.window.release();
    Drill* drill = lesson.drill.release();
    window->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(window, &QObject::destroyed, [options, drill] {
        // The lesson outlives everything of its window: it goes after the window's last part.
        drill->deleteLater();
        endLessonInPage([options] { openLesson(options); });
    });
    showAsTheProgram(*window, owlPixmap());
    makeWindowThePage(*window);
    // The copy for assistive technologies follows every change the drill tells of.
    const std::function<void()> renew = mirrorForAssistiveTechnologies(*window);
    QObject::connect(drill, &Drill::cellChanged, window, renew);
    QObject::connect(drill, &Drill::doneCountChanged, window, renew);
    QObject::connect(drill, &Drill::errorCountChanged, window, renew);
    QObject::connect(drill, &Drill::pressed, window, renew);
    QObject::connect(drill, &Drill::helpShownChanged, window, renew);
    window->show();
}

}  // namespace

int main(int argc, char* argv[])
{
    const QString query = argc > 1 ? QString::fromUtf8(argv[1]) : QString();
    const StartChoice choice = chooseStartFromAddress(query, QString::fromLatin1(kProgramVersion));

    useOnlyDrawnFontFiles();
    // Qt is given the program's name alone: the query is the page's, not Qt's options.
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    QApplication::setApplicationName(QStringLiteral("Kvadreli"));
    if (choice.action != StartChoice::Action::Run) {
        showRefusalInPage(choice.text);
        return 0;
    }
    // A closed window ends the lesson, not the page.
    QApplication::setQuitOnLastWindowClosed(false);
    openLesson(choice.options);
    return QApplication::exec();
}
