#pragma once

#include <QString>

#include <functional>

class QWidget;

// The page the drill runs in, in the browser (packaging/web/page.js: kvadreliPage), which holds
// what is the page's own: its texts, its end screen and its buttons, in HTML.

// Makes the window the page's content, not a window on it: without a frame, so that Qt draws no
// title bar of its own. The page's screen is the window's size (page.js), so that the window
// keeper places it in the screen's corner and it fills the page. Before the window shows.
void makeWindowThePage(QWidget& window);

// Shows the message in the page in the drill's place: the address asked for a start that the
// program refuses.
void showRefusalInPage(const QString& message);

// Ends the lesson on the page's end screen, «Занятие окончено», in the drill's place. Its button
// «Начать заново» calls startAgain, which opens a fresh window, and shows the drill again.
void endLessonInPage(std::function<void()> startAgain);
