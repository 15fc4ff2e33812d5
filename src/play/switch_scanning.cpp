#include "play/switch_scanning.h"

#include "controls/board_cell_widget.h"
#include "controls/board_frame.h"
#include "controls/help_panel.h"
#include "controls/score_column.h"
#include "controls/press_keys.h"
#include "main_window/drill.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>

SwitchScanning::SwitchScanning(const Drill& drill, QWidget& window, BoardFrame& board,
                               ScoreColumn& column, HelpPanel& panel,
                               const ScanSettings& settings, ScanTime time)
    : EventWatcher(&window),
      drill_(drill),
      window_(window),
      board_(board),
      column_(column),
      panel_(panel),
      settings_(settings),
      time_(std::move(time))
{
    if (window_.isActiveWindow())
        Begin();
}

ScanBoard SwitchScanning::Board() const
{
    ScanBoard board;
    const MatchingGame& game = drill_.game();
    for (const BoardCell* place : CardSet::RowByRow()) {
        ScanBoard::Cell& cell = board.at(place->row, place->column);
        cell.role = place->role;
        cell.tag = game.tagOf(*place);
        cell.hasText = place->role != CellRole::Blank && !game.isSolved(*place);
        cell.covered = CoveredInPart(board_.widgetFor(*place));
    }
    if (const BoardCell* task = game.chosenTask(); task != nullptr && !game.isSolved(*task))
        board.chosenTask = game.tagOf(*task);
    board.helpShown = drill_.helpShown();
    return board;
}

bool SwitchScanning::CoveredInPart(const QWidget& widget) const
{
    // A cell half under the panel would show half its ring: only what lies wholly in view is
    // scanned.
    if (!drill_.helpShown())
        return false;
    const QRect cell(widget.mapTo(&window_, QPoint(0, 0)), widget.size());
    const QRect over(panel_.mapTo(&window_, QPoint(0, 0)), panel_.size());
    return cell.intersects(over);
}

QWidget* SwitchScanning::WidgetOf(const ScanTarget& target) const
{
    switch (target.kind) {
    case ScanTarget::Kind::Cell: return &board_.cellAt(target.row, target.column);
    case ScanTarget::Kind::Repeat: return column_.repeatButton();
    case ScanTarget::Kind::Help: return column_.helpButton();
    case ScanTarget::Kind::Close: return panel_.closeButton();
    }
    return nullptr;
}

std::optional<ScanTarget> SwitchScanning::Focused() const
{
    const QWidget* focused = window_.focusWidget();
    if (focused == nullptr)
        return std::nullopt;
    for (int row = 0; row < CardSet::kRows; ++row) {
        for (int column = 0; column < CardSet::kColumns; ++column) {
            if (focused == &board_.cellAt(row, column))
                return ScanTarget::CellAt(row, column);
        }
    }
    for (const ScanTarget::Kind kind :
         {ScanTarget::Kind::Repeat, ScanTarget::Kind::Help, ScanTarget::Kind::Close}) {
        if (focused == WidgetOf(ScanTarget::Button(kind)))
            return ScanTarget::Button(kind);
    }
    return std::nullopt;
}

void SwitchScanning::Highlight(const ScanTarget& target)
{
    WidgetOf(target)->setFocus(Qt::OtherFocusReason);
}

void SwitchScanning::Step()
{
    if (firstPause_) {
        // The first target has had its longer pause; from here on the pace.
        firstPause_ = false;
        time_.timer->start(settings_.pace, [this] { Step(); });
    }
    const ScanOrder order(Board());
    const std::optional<ScanTarget> current = Focused();
    if (current && order.isLast(*current) && ++rounds_ >= settings_.roundsBeforeRest) {
        Rest();
        return;
    }
    Highlight(current ? order.after(*current) : order.first());
}

void SwitchScanning::Move()
{
    if (holding_) {
        Begin();
        return;
    }
    const std::optional<ScanTarget> current = Focused();
    const ScanOrder order(Board());
    Highlight(current ? order.after(*current) : order.first());
}

void SwitchScanning::Press()
{
    if (resting_ || holding_) {
        // Nobody was watching the scan, or the last press's result is still being told: this
        // press only brings the scan back to its first target.
        Begin();
        return;
    }
    // What the ring is on now, not where the scan last put it: a helper may have moved it.
    if (const std::optional<ScanTarget> target = Focused()) {
        QWidget* widget = WidgetOf(*target);
        if (target->kind == ScanTarget::Kind::Cell)
            static_cast<BoardCellWidget*>(widget)->press();
        else
            static_cast<QPushButton*>(widget)->click();
    }
    AfterPress();
}

void SwitchScanning::AfterPress()
{
    if (!window_.isVisible()) {
        Pause();
        return;
    }
    if (!resultsSpoken_) {
        Begin();
        return;
    }
    // The result is told as the press is played; a focus that moved on at once would be spoken
    // first. The highlight stays where it is for a while.
    resting_ = false;
    holding_ = true;
    if (Timed()) {
        running_ = true;
        time_.timer->start(settings_.pace, [this] { Begin(); });
    }
}

void SwitchScanning::Begin()
{
    if (!window_.isVisible()) {
        Pause();
        return;
    }
    running_ = true;
    resting_ = false;
    holding_ = false;
    rounds_ = 0;
    Highlight(ScanOrder(Board()).first());
    if (Timed()) {
        firstPause_ = true;
        time_.timer->start(2 * settings_.pace, [this] { Step(); });
    }
}

void SwitchScanning::Rest()
{
    time_.timer->stop();
    running_ = false;
    resting_ = true;
}

void SwitchScanning::Pause()
{
    time_.timer->stop();
    running_ = false;
    for (SwitchState& state : switches_)
        state.down = false;
}

std::optional<SwitchScanning::Role> SwitchScanning::RoleOf(const QKeyEvent& key) const
{
    if (!IsPlainPressKey(key))
        return std::nullopt;
    // With two switches, Space moves and the Enter keys press.
    return Timed() || key.key() != Qt::Key_Space ? Role::Press : Role::Move;
}

EventWatcher::Verdict SwitchScanning::KeyEvent(QObject* watched, const QKeyEvent& key)
{
    auto* widget = qobject_cast<QWidget*>(watched);
    const std::optional<Role> role = RoleOf(key);
    if (widget == nullptr || widget->window() != &window_ || !role)
        return {};
    SwitchState& state = switches_[static_cast<std::size_t>(*role)];
    if (key.isAutoRepeat())
        return {true, {}};
    if (key.type() == QEvent::KeyRelease) {
        state.down = false;
        return {true, {}};
    }
    // The press acts on the key going down; its repeats while held, and its release, are the same
    // press.
    if (state.down)
        return {true, {}};
    state.down = true;
    const std::chrono::milliseconds now = time_.clock->now();
    if (state.lastCounted && now - *state.lastCounted < settings_.ignoreRepeat)
        return {true, {}};
    state.lastCounted = now;
    if (*role == Role::Move)
        return {true, [this] { Move(); }};
    return {true, [this] { Press(); }};
}

EventWatcher::Verdict SwitchScanning::watchEvent(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::WindowActivate:
        if (watched == &window_)
            return {false, [this] {
                        if (!running_ && !resting_)
                            Begin();
                    }};
        break;
    case QEvent::WindowDeactivate:
        if (watched == &window_)
            return {false, [this] { Pause(); }};
        break;
    case QEvent::MouseButtonRelease: {
        auto* widget = qobject_cast<QWidget*>(watched);
        // Once the click has done what it does: a task clicked, its candidates come first.
        if (widget != nullptr && widget->window() == &window_ &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            return {false, [this] { AfterPress(); }};
        break;
    }
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        return KeyEvent(watched, *static_cast<QKeyEvent*>(event));
    default:
        break;
    }
    return {};
}
