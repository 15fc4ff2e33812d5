#include "desktop/page/page.h"

#include <QWidget>
#include <QWindow>

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <utility>

namespace {

emscripten::val page() { return emscripten::val::global("kvadreliPage"); }

std::function<void()>& startAgainAction()
{
    static std::function<void()> action;
    return action;
}

// The end screen's «Начать заново»: from the page's button, outside any of Qt's handlers.
void startAgainFromPage()
{
    std::function<void()> action = std::exchange(startAgainAction(), {});
    if (!action)
        return;
    action();
    page().call<void>("lessonStarted");
}

}  // namespace

void makeWindowThePage(QWidget& window)
{
    // On the window's own QWindow: the widget's flags stay as they are (setting them there would
    // take the widget out and put it back, and its tab order with it), and with the dialog
    // frame's hints Qt would put the title bar back.
    // The page makes the window active as soon as it has its platform window, before it shows,
    // and Qt then passes the focus from the hidden focus widget to the next in the Tab chain: it
    // goes back, so that the window shows with the focus where the window put it.
    QWidget* const focused = window.focusWidget();
    window.winId();
    window.windowHandle()->setFlags(Qt::Window | Qt::FramelessWindowHint);
    if (focused != nullptr && window.focusWidget() != focused)
        focused->setFocus(Qt::OtherFocusReason);
}

void showRefusalInPage(const QString& message)
{
    page().call<void>("refused", message.toStdString());
}

void endLessonInPage(std::function<void()> startAgain)
{
    startAgainAction() = std::move(startAgain);
    page().call<void>("lessonEnded");
}

EMSCRIPTEN_BINDINGS(kvadreli_page) { emscripten::function("kvadreliStartAgain", &startAgainFromPage); }
