#pragma once

// How the window presents itself to assistive technologies (screen readers, switch access):
//
//   the window             a window named by its title
//   task and answer cells  pressable buttons named from what the game holds (cellName): the
//                          text, followed by " — неверно" while the cell is red, "решено" once a
//                          match has emptied it; the description gives the cell's row and column.
//                          Pressing one does what a click does (MainWindow::pressByAction).
//   blank cells            static cells named "пусто", with their row and column; nothing to press
//   counters               named by the label of their box and the game's count ("выполнено: 2")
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

// Has Qt hand out the interfaces above for the program's widgets. Cheap, and harmless to call
// again: Qt asks the factory only when an assistive technology (or a test) asks for an interface.
void installAccessibility();
