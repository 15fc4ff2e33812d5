#pragma once

// How the window presents itself to assistive technologies (screen readers, switch access):
//
//   the window             a window named by its title
//   task and answer cells  pressable buttons; the name is the cell's text, "решено" once a match
//                          has emptied it; the description is "неверно" while the cell is red.
//                          Pressing one does what a click does.
//   blank cells            nameless static cells, nothing to press
//   counters               named by the label of their box ("выполнено", "ошибки"), the count as
//                          their value
//   texts                  static texts named by what they show
//   frames                 groupings named by their caption, if any
//   the owl                a nameless picture, only decoration
//
// Texts that are hidden because their frame is (the help panel at width 0) report themselves as
// invisible. None of this changes what the window shows.
//
// The layer watches the window from outside: the controls know nothing of it.

class MainWindow;
class QAccessibleEvent;

// The program's own words for the states that the board shows only in colour or by an empty cell.
namespace AccessibleText {
inline constexpr const char* kSolved = "решено";
inline constexpr const char* kWrong = "неверно";
}  // namespace AccessibleText

// Has Qt hand out the interfaces above for the program's widgets. Cheap, and harmless to call
// again: Qt asks the factory only when an assistive technology (or a test) asks for an interface.
void InstallAccessibility();

// Watches the window for as long as it lives, and tells an assistive technology that listens when
// a cell's name or description or a counter's value changed, so that it can say so. Nothing is
// sent while none listens.
void WatchAccessibility(MainWindow& window);

// Where those notices go instead of to Qt, which drops them unless the platform has an
// assistive technology listening (it never has offscreen). nullptr: to Qt. Returns the previous
// handler. For tests that check what the window announces.
using AccessibleNoticeHandler = void (*)(QAccessibleEvent* event);
AccessibleNoticeHandler SetAccessibleNoticeHandler(AccessibleNoticeHandler handler);
