#pragma once

class BoardCellWidget;
class Drill;
class MainWindow;
class PressEchoGuard;
class QWidget;

// What the accessible interfaces need of a drill's window that the widgets cannot tell: the drill
// they read the game from, and the guard that a screen reader's press of a cell goes through.
// Kept for each window that has the screen-reader layer, for as long as the window lives.
struct AccessibleDrill {
    const Drill* drill;
    const MainWindow* window;
    PressEchoGuard* guard;
};

namespace AccessibleDrills {

// From now until the window is destroyed.
void add(const AccessibleDrill& access);
// The record of the window that the widget belongs to; nullptr outside a drill's window.
const AccessibleDrill* of(const QWidget* widget);

}  // namespace AccessibleDrills
