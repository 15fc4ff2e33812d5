#include "desktop/page/page.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <utility>

namespace {

emscripten::val Page() { return emscripten::val::global("kvadreliPage"); }

std::function<void()>& StartAgainAction()
{
    static std::function<void()> action;
    return action;
}

// The end screen's «Начать заново»: from the page's button, outside any of Qt's handlers.
void StartAgain()
{
    std::function<void()> action = std::exchange(StartAgainAction(), {});
    if (!action)
        return;
    action();
    Page().call<void>("lessonStarted");
}

}  // namespace

void ShowRefusalInPage(const QString& message)
{
    Page().call<void>("refused", message.toStdString());
}

void EndLessonInPage(std::function<void()> startAgain)
{
    StartAgainAction() = std::move(startAgain);
    Page().call<void>("lessonEnded");
}

EMSCRIPTEN_BINDINGS(kvadreli_page) { emscripten::function("kvadreliStartAgain", &StartAgain); }
