#include "screen_reader/press_echo_guard.h"

#include "controls/board_cell_widget.h"
#include "main_window/clock.h"

#include <QEvent>
#include <QWidget>

PressEchoGuard::PressEchoGuard(QWidget& window, std::shared_ptr<const Clock> clock,
                               Duration doubleClickTime)
    : EventWatcher(&window), window_(window), clock_(std::move(clock)),
      doubleClickTime_(std::move(doubleClickTime))
{
}

BoardCellWidget* PressEchoGuard::cellOf(QObject* receiver)
{
    for (QObject* o = receiver; o != nullptr; o = o->parent()) {
        if (auto* cell = qobject_cast<BoardCellWidget*>(o))
            return cell;
        if (o->isWidgetType() && static_cast<QWidget*>(o)->isWindow())
            return nullptr;
    }
    return nullptr;
}

bool PressEchoGuard::within(const Moment& since) const
{
    return since && clock_->now() - *since <= doubleClickTime_();
}

bool PressEchoGuard::repeatsCommand(const BoardCellWidget* cell) const
{
    return keyTaken_ && cell != nullptr && cell == commandPressed_ && sinceCommand_ &&
           clock_->now() - *sinceCommand_ <= kCommandTime;
}

void PressEchoGuard::acted(BoardCellWidget& cell)
{
    if (keyTaken_ && commandPressed_ == nullptr) {
        commandPressed_ = &cell;
        sinceCommand_ = clock_->now();
    }
}

EventWatcher::Verdict PressEchoGuard::watchEvent(QObject* watched, QEvent* event)
{
    // Input reaches the window's QWindow first and then the widget it is for; the widget tells.
    // Another window's input is none of the guard's.
    if (!watched->isWidgetType() || static_cast<QWidget*>(watched)->window() != &window_)
        return {};
    switch (event->type()) {
    case QEvent::MouseButtonRelease: {
        BoardCellWidget* over = cellOf(watched);
        if (repeatsCommand(over)) {
            // The screen reader's command clicking once more: the cell does not see it.
            releasedOver_ = nullptr;
            return {true, {}};
        }
        if (over != nullptr && over == actionPressed_ && within(sinceAction_)) {
            // The click that the action press has already made: the cell does not see it.
            actionPressed_ = nullptr;
            releasedOver_ = nullptr;
            return {true, {}};
        }
        releasedOver_ = over;
        if (clicked_ != nullptr && releasedOver_ == clicked_)
            sinceRelease_ = clock_->now();  // the second click of a double click: the same press
        break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        releasedOver_ = nullptr;
        const BoardCellWidget* over = cellOf(watched);
        if (over != clicked_)
            clicked_ = nullptr;
        if (over != actionPressed_)
            actionPressed_ = nullptr;
        if (over != commandPressed_ && commandPressed_ != nullptr) {
            // Pressed elsewhere: the screen reader's command is over.
            keyTaken_ = false;
            commandPressed_ = nullptr;
        }
        break;
    }
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
        releasedOver_ = nullptr;
        clicked_ = nullptr;
        actionPressed_ = nullptr;
        // Every key comes first to the shortcut check; the press reaches the program only if the
        // screen reader (if one runs) lets the key through.
        keyTaken_ = event->type() == QEvent::ShortcutOverride;
        commandPressed_ = nullptr;
        break;
    default:
        break;
    }
    return {};
}

void PressEchoGuard::cellPressed(BoardCellWidget& cell)
{
    // Heard once the press has been played and the window shows it.
    if (releasedOver_ == &cell) {
        clicked_ = &cell;
        sinceRelease_ = clock_->now();
        acted(cell);
    }
    releasedOver_ = nullptr;
}

void PressEchoGuard::pressByAction(BoardCellWidget& cell)
{
    releasedOver_ = nullptr;
    const bool echo = repeatsCommand(&cell) || (clicked_ == &cell && within(sinceRelease_));
    clicked_ = nullptr;
    actionPressed_ = nullptr;
    if (echo)
        return;
    cell.press();
    // The echo is timed from the moment the press has been carried out, as a click is (the board
    // reports it once the window shows it): however long the program took to answer the press
    // (speech on a busy accessibility bus, a loaded machine), the screen reader's click has waited
    // in the queue meanwhile and is no later for it.
    actionPressed_ = &cell;
    sinceAction_ = clock_->now();
    acted(cell);
}
