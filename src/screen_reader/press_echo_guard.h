#pragma once

#include "main_window/event_watcher.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class BoardCellWidget;
class Clock;
class QWidget;

// Keeps one press of the pupil's from counting twice when a screen reader clicks a cell for the
// pupil. Orca's "click" command clicks the mouse over the cell and, when it believes that the
// pointer did not move, clicks again at the cell's middle and then presses the cell through its
// accessible action: the pupil pressed one key, and the cell would act twice or three times. The
// clicks come through the display server and the action through the accessibility bus, so they
// may arrive in either order; often the action comes first and the clicks, held up meanwhile,
// right after it (the second of them as a double click).
//
// What tells that echo from a deliberate second press: one of the two comes through the action,
// the other is a mouse click on the same cell, they come within the desktop's double-click time
// of each other, and no key is pressed and no mouse button pressed elsewhere in between. A
// deliberate second press needs a new input: a key (Space, Enter; the screen reader's click key
// makes a new click), a new mouse click, or a press once the time is up. So of such a pair only
// the first acts, as only the first press of a double click does; any further press acts.
//
// A screen reader takes its own keys for itself: the program sees such a key's shortcut check and
// never its press. What follows on one cell until the next input (a key, a mouse press elsewhere)
// is the screen reader carrying out that one command, however it goes about it: when the
// accessibility bus is slow to answer, Orca waits 0.8 s for each way it tries (a click, a click
// again, the action), and the display server may then hand on both clicks, each counted as a
// separate click. So after such a key only the first press on the cell acts, for as long as the
// screen reader may take over its command (kCommandTime).
//
// The guard is the window's: it watches the window's input (as an EventWatcher) and the cells'
// accessible actions go through it (AccessibleDrills). Its time is the clock it is given, and the
// desktop's double-click time as doubleClickTime tells it at each moment.
class PressEchoGuard : public EventWatcher {
    Q_OBJECT
public:
    using Duration = std::function<std::chrono::milliseconds()>;

    PressEchoGuard(QWidget& window, std::shared_ptr<const Clock> clock, Duration doubleClickTime);

    // A press through the cell's accessible action: acts unless it is the echo of a mouse click.
    void pressByAction(BoardCellWidget& cell);
    // Every press of a cell, whatever made it, once it has been played.
    void cellPressed(BoardCellWidget& cell);

    Verdict watchEvent(QObject* watched, QEvent* event) override;

private:
    using Moment = std::optional<std::chrono::milliseconds>;

    // The cell (or its text) under a mouse event's receiver; nullptr if none.
    static BoardCellWidget* cellOf(QObject* receiver);
    // Whether the moment lies no longer ago than the double-click time.
    bool within(const Moment& since) const;
    // Whether a press on the cell repeats the screen reader's command that pressed it first.
    bool repeatsCommand(const BoardCellWidget* cell) const;
    // A press that acted: the first of the screen reader's command, if one is under way.
    void acted(BoardCellWidget& cell);

    // Orca tries three ways, 0.8 s each, and the display server may hand on the clicks later.
    static constexpr std::chrono::milliseconds kCommandTime{3000};

    const QWidget& window_;
    std::shared_ptr<const Clock> clock_;
    Duration doubleClickTime_;
    BoardCellWidget* releasedOver_ = nullptr;   // the mouse release being handled, if over a cell
    BoardCellWidget* clicked_ = nullptr;        // clicked by the mouse: an action may echo it
    Moment sinceRelease_;
    BoardCellWidget* actionPressed_ = nullptr;  // pressed through the action: a click may echo it
    Moment sinceAction_;
    bool keyTaken_ = false;  // a key's shortcut check came, its press did not (yet)
    BoardCellWidget* commandPressed_ = nullptr;  // what the screen reader's command pressed first
    Moment sinceCommand_;
};
