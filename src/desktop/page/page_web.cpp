#include "desktop/page/page.h"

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
