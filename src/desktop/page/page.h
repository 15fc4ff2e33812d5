#pragma once

#include <QString>

#include <functional>

// The page the drill runs in, in the browser (packaging/web/page.js: kvadreliPage), which holds
// what is the page's own: its texts, its end screen and its buttons, in HTML.

// Shows the message in the page in the drill's place: the address asked for a start that the
// program refuses.
void showRefusalInPage(const QString& message);

// Ends the lesson on the page's end screen, «Занятие окончено», in the drill's place. Its button
// «Начать заново» calls startAgain, which opens a fresh window, and shows the drill again.
void endLessonInPage(std::function<void()> startAgain);
