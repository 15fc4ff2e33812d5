#pragma once

#include <QElapsedTimer>
#include <QObject>

class BoardCellWidget;

// Keeps one press of the pupil's from counting twice when a screen reader clicks a cell for the
// pupil. Orca's "click" command first clicks the mouse over the cell and, when it believes that
// the pointer did not move, presses the cell again through its accessible action: the pupil pressed
// one key, and the cell would act twice.
//
// What tells that echo from a deliberate second press: it comes through the action, on the cell
// that the mouse has just clicked, within the desktop's double-click time of the click's release,
// and with no key pressed and no mouse button pressed elsewhere in between. A deliberate second
// press needs a new input: a key (Space, Enter, the screen reader's own keys reach the program as
// new clicks), a new mouse click, or a new action press once the time is up. So one action press
// in that window is dropped, as the second press of a double click is; any further one acts.
class PressEchoGuard : public QObject {
    Q_OBJECT
public:
    explicit PressEchoGuard(QObject* parent);

    // A press through the cell's accessible action: acts unless it is the echo of a mouse click.
    void pressByAction(BoardCellWidget& cell);
    // The board reports every click, whatever made it.
    void cellClicked(BoardCellWidget& cell);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The cell (or its text) under a mouse event's receiver; nullptr if none.
    static BoardCellWidget* CellOf(QObject* receiver);

    BoardCellWidget* releasedOver_ = nullptr;  // the mouse release being handled, if over a cell
    BoardCellWidget* clicked_ = nullptr;       // clicked by the mouse, an echo may follow
    QElapsedTimer sinceRelease_;
};
