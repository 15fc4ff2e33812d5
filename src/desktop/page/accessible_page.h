#pragma once

#include <functional>

class QWidget;

// The window as the page presents it to assistive technologies. A page is one canvas to the
// browser, and a screen reader finds nothing in a canvas: the page's accessibility tree gets a
// copy of the window's accessible controls as HTML (packaging/web/page.js), buttons where they can
// be pressed and texts where they are read, named and described as Qt's interfaces name them
// and laid under the controls they stand for, so that touch exploration finds them where they
// are drawn.
//
// The copy is renewed once after each batch of changes, never on a timer or for a repaint: the
// focus moving and the window showing or hiding it hears itself; every change of what the
// controls say (the game's cells and counts, a press, the help shown or hidden) the program tells
// it through the function returned, which may be called as often as the game tells of changes
// and does nothing once the window is gone. Once Qt's accessibility is active, its notices renew
// the copy too.
//
// Pressing a copy presses the control through its accessible action, as a screen reader does on
// the desktop; its focus puts the control's focus there. The first time the page's copy is
// pressed or focused, a screen reader is taken to be there: Qt's accessibility is made active, so
// that the drill's screen-reader mode comes on, and what it says («верно. выполнено: 1») goes to
// the page's live region.
std::function<void()> mirrorForAssistiveTechnologies(QWidget& window);
