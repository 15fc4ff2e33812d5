#pragma once

// How the window presents itself to assistive technologies (screen readers, switch access):
//
//   the window             a window named by its title
//   task and answer cells  pressable buttons; the name is the cell's text, followed by
//                          " — неверно" while the cell is red, "решено" once a match has emptied
//                          it; the description gives the cell's row and column. Pressing one does
//                          what a click does.
//   blank cells            static cells named "пусто", with their row and column; nothing to press
//   counters               named by the label of their box and their count ("выполнено: 2")
//   texts                  static texts named by what they show
//   buttons                pressable buttons named by their caption
//   frames                 groupings named by their caption, if any
//   the owl                a nameless picture, only decoration
//
// Whatever the help panel hides at width 0 (the panel, its texts, "закрыть") reports itself as
// invisible, and so do the cells that the shown panel covers. None of this changes what the window
// shows.
//
// The layer watches the window from outside (screen_reader_layer.h): the controls know nothing
// of it.

class PressEchoGuard;

// The program's own words for what the board shows only in colour, by an empty cell or by place.
namespace AccessibleText {
inline constexpr const char* kSolved = "решено";
inline constexpr const char* kWrong = "неверно";
// After a red cell's text in its name: "2,1 — неверно".
inline constexpr const char* kWrongSuffix = " — неверно";
inline constexpr const char* kBlank = "пусто";
// "строка 2, столбец 4", counted from 1.
inline constexpr const char* kPlace = "строка %1, столбец %2";
}  // namespace AccessibleText

// Has Qt hand out the interfaces above for the program's widgets. Cheap, and harmless to call
// again: Qt asks the factory only when an assistive technology (or a test) asks for an interface.
void InstallAccessibility();

// A cell's press action goes through the guard from now on (nothing is pressed twice for one
// press of the pupil's); until a guard is given, and once it is gone, it presses the cell.
void PressCellActionsThrough(PressEchoGuard& guard);
