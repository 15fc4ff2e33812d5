/*
 * Moves the keyboard focus through the scan's targets on a timer and turns the switch's key into a
 * press. A step takes a fresh snapshot of the board, finds where the focus stands in the scan
 * order and goes to the target after it, so a changed board or an opened help panel counts from
 * the next step. A press acts on the current target, then restarts from the first. Activation of
 * the window starts the scan and deactivation stops it.
 */
#include "play/switch_scanning.h"

#include "controls/board_cell_widget.h"
#include "controls/board_frame.h"
#include "controls/help_panel.h"
#include "controls/score_column.h"
#include "controls/text_label.h"
#include "main/main_window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

namespace {

bool IsSwitchKey(const QKeyEvent& key)
{
    // Qt marks the keypad's Enter with the keypad modifier, so that one is ignored; with Shift,
    // Ctrl or Alt held, the key is no switch press.
    if ((key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    return key.key() == Qt::Key_Space || key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

}  // namespace

SwitchScanning::SwitchScanning(MainWindow& window, std::unique_ptr<StepTimer> timer,
                               std::chrono::milliseconds interval)
    : EventWatcher(&window), window_(window), timer_(std::move(timer)), interval_(interval)
{
    // The switch's key, wherever the focus is in the window; the window's activation.
    window_.watchEvents(*this);
    // A window that is already active may send no WindowActivate, so the scan starts here.
    if (window_.isActiveWindow())
        Restart();
}

ScanBoard SwitchScanning::Board() const
{
    ScanBoard board;
    const BoardFrame& frame = *window_.board();
    for (int row = 0; row < CardSet::kRows; ++row) {
        for (int column = 0; column < CardSet::kColumns; ++column) {
            const BoardCellWidget& widget = frame.cellAt(row, column);
            ScanBoard::Cell& cell = board.at(row, column);
            cell.role = widget.cell().role;
            cell.tag = widget.cell().tag;
            cell.hasText = widget.label() != nullptr && !widget.label()->text().isEmpty();
            cell.covered = widget.isCovered();
        }
    }
    // chosenTask is set only when a task matches the selected tag and its label still has text.
    if (const BoardCell* task = CardSet::TaskFor(window_.game().SelectedTag())) {
        const TextLabel* label = frame.widgetFor(*task).label();
        if (label != nullptr && !label->text().isEmpty())
            board.chosenTask = task->tag;
    }
    board.helpShown = window_.helpPanel()->isShown();
    return board;
}

QWidget* SwitchScanning::WidgetOf(const ScanTarget& target) const
{
    switch (target.kind) {
    case ScanTarget::Kind::Cell: return &window_.board()->cellAt(target.row, target.column);
    case ScanTarget::Kind::Repeat: return window_.scoreColumn()->repeatButton();
    case ScanTarget::Kind::Help: return window_.scoreColumn()->helpButton();
    case ScanTarget::Kind::Exit: return window_.scoreColumn()->exitButton();
    case ScanTarget::Kind::Close: return window_.helpPanel()->closeButton();
    }
    return nullptr;
}

ScanTarget SwitchScanning::Current() const
{
    // The pupil's helper may have moved the focus with Tab, the arrows or the mouse: the scan
    // goes on from there.
    const QWidget* focused = window_.focusWidget();
    const ScanOrder order(Board());
    for (const ScanTarget& target : order.targets()) {
        if (WidgetOf(target) == focused)
            return target;
    }
    return highlighted_;
}

void SwitchScanning::Highlight(const ScanTarget& target)
{
    highlighted_ = target;
    WidgetOf(target)->setFocus(Qt::OtherFocusReason);
}

void SwitchScanning::Step() { Highlight(ScanOrder(Board()).after(Current())); }

void SwitchScanning::Restart()
{
    // "выход" has closed the window.
    if (!window_.isVisible()) {
        // PressHighlighted calls Restart after the exit button too; without this the timer would
        // go on stepping through a hidden window.
        Pause();
        return;
    }
    running_ = true;
    Highlight(ScanOrder(Board()).first());
    timer_->start(interval_, [this] { Step(); });
}

void SwitchScanning::Pause()
{
    running_ = false;
    timer_->stop();
}

void SwitchScanning::PressHighlighted()
{
    // Settled before the press, which may change the board and with it the scan order.
    const ScanTarget target = Current();
    QWidget* widget = WidgetOf(target);
    // WidgetOf gives a board cell for this kind and buttons for the others, which makes both casts
    // valid.
    if (target.kind == ScanTarget::Kind::Cell)
        static_cast<BoardCellWidget*>(widget)->press();
    else
        static_cast<QPushButton*>(widget)->click();
    Restart();
}

bool SwitchScanning::watchEvent(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::WindowActivate:
        // A scan already under way, such as one begun by the constructor, keeps its place.
        if (watched == &window_ && !running_)
            Restart();
        break;
    case QEvent::WindowDeactivate:
        if (watched == &window_) {
            Pause();
            // The key's release may go to another window; if it still counted as down, the next
            // press here would be ignored.
            keyDown_ = false;
        }
        break;
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        auto* widget = qobject_cast<QWidget*>(watched);
        auto* key = static_cast<QKeyEvent*>(event);
        if (widget == nullptr || widget->window() != &window_ || !IsSwitchKey(*key))
            break;
        // The press acts on the key going down; its repeats while held, and its release, are the
        // same press.
        if (event->type() == QEvent::KeyPress && !key->isAutoRepeat() && !keyDown_) {
            keyDown_ = true;
            PressHighlighted();
        } else if (event->type() == QEvent::KeyRelease && !key->isAutoRepeat()) {
            // Releases marked as auto-repeat come while the key is still held, so only the real
            // one readies the next press.
            keyDown_ = false;
        }
        return true;
    }
    default:
        break;
    }
    return false;
}
