#include "play/switch_scanning.h"

#include "controls/board_cell_widget.h"
#include "controls/board_frame.h"
#include "controls/help_panel.h"
#include "controls/push_button.h"
#include "controls/score_column.h"
#include "controls/press_keys.h"
#include "desktop/settings/key_repeat.h"
#include "main_window/drill.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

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
    // A held switch sends presses alone, where the window system can: the surest way to tell its
    // repeats from new presses. The events' times tell them apart where it cannot.
    makeKeyRepeatsDetectable();
    if (window_.isActiveWindow())
        begin();
}

void SwitchScanning::setResultsSpoken(bool spoken)
{
    if (spoken == resultsSpoken_)
        return;
    resultsSpoken_ = spoken;
    // The lit target stays the new pace from now, unless a switch is being held.
    if (!contact_)
        runPace();
}

ScanBoard SwitchScanning::board() const
{
    ScanBoard board;
    const MatchingGame& game = drill_.game();
    for (const BoardCell* place : CardSet::rowByRow()) {
        ScanBoard::Cell& cell = board.at(place->row, place->column);
        cell.role = place->role;
        cell.tag = game.tagOf(*place);
        cell.hasText = place->role != CellRole::Blank && !game.isSolved(*place);
        cell.covered = coveredInPart(board_.widgetFor(*place));
    }
    if (const BoardCell* task = game.chosenTask(); task != nullptr && !game.isSolved(*task))
        board.chosenTask = game.tagOf(*task);
    board.helpShown = drill_.helpShown();
    return board;
}

bool SwitchScanning::coveredInPart(const QWidget& widget) const
{
    // A cell half under the panel would show half its ring: only what lies wholly in view is
    // scanned.
    if (!drill_.helpShown())
        return false;
    const QRect cell(widget.mapTo(&window_, QPoint(0, 0)), widget.size());
    const QRect over(panel_.mapTo(&window_, QPoint(0, 0)), panel_.size());
    return cell.intersects(over);
}

QWidget* SwitchScanning::widgetOf(const ScanTarget& target) const
{
    switch (target.kind) {
    case ScanTarget::Kind::Cell: return &board_.cellAt(target.row, target.column);
    case ScanTarget::Kind::Repeat: return column_.repeatButton();
    case ScanTarget::Kind::Help: return column_.helpButton();
    case ScanTarget::Kind::Close: return panel_.closeButton();
    }
    return nullptr;
}

std::optional<ScanTarget> SwitchScanning::focused() const
{
    const QWidget* focused = window_.focusWidget();
    if (focused == nullptr)
        return std::nullopt;
    for (int row = 0; row < CardSet::kRows; ++row) {
        for (int column = 0; column < CardSet::kColumns; ++column) {
            if (focused == &board_.cellAt(row, column))
                return ScanTarget::cellAt(row, column);
        }
    }
    for (const ScanTarget::Kind kind :
         {ScanTarget::Kind::Repeat, ScanTarget::Kind::Help, ScanTarget::Kind::Close}) {
        if (focused == widgetOf(ScanTarget::button(kind)))
            return ScanTarget::button(kind);
    }
    return std::nullopt;
}

void SwitchScanning::highlight(const ScanTarget& target)
{
    widgetOf(target)->setFocus(Qt::OtherFocusReason);
}

bool SwitchScanning::won() const { return drill_.game().doneCount() == CardSet::kPairs; }

std::chrono::milliseconds SwitchScanning::pace() const
{
    return settings_.pace.value_or(resultsSpoken_ ? ScanPace::kSpokenDefault : ScanPace::kDefault);
}

void SwitchScanning::runPace()
{
    if (!timed() || !running_ || resting_)
        time_.timer->stop();
    else if (telling_)
        time_.timer->start(pace(), [this] { begin(); });
    else
        time_.timer->start(firstPause_ ? 2 * pace() : pace(), [this] { step(); });
}

void SwitchScanning::step()
{
    if (firstPause_) {
        // The first target has had its longer pause; from here on the pace.
        firstPause_ = false;
        runPace();
    }
    const ScanOrder order(board());
    const std::optional<ScanTarget> current = focused();
    if (current && order.isLast(*current) && ++rounds_ >= settings_.roundsBeforeRest) {
        rest();
        return;
    }
    highlight(current ? order.after(*current) : order.first());
}

void SwitchScanning::act(Role role, std::optional<ScanTarget> target)
{
    if (role == Role::Move)
        move();
    else
        press(target);
}

void SwitchScanning::move()
{
    if (telling_ || resting_) {
        begin();
        return;
    }
    const std::optional<ScanTarget> current = focused();
    const ScanOrder order(board());
    highlight(current ? order.after(*current) : order.first());
}

void SwitchScanning::press(std::optional<ScanTarget> target)
{
    if (resting_ || telling_) {
        // Nobody was watching the scan, or the last press's result is still being told: this
        // press only brings the scan back to its first target.
        begin();
        return;
    }
    // What the ring was on as the switch went down, not where the scan last put it: a helper may
    // have moved it.
    if (target) {
        QWidget* widget = widgetOf(*target);
        if (target->kind == ScanTarget::Kind::Cell)
            static_cast<BoardCellWidget*>(widget)->press();
        else
            static_cast<QPushButton*>(widget)->click();
    }
    afterPress();
}

void SwitchScanning::afterPress()
{
    contact_.reset();
    if (!window_.isVisible()) {
        pause();
        return;
    }
    if (won()) {
        // Nothing is left to play but "Повторить", which a stray press must not deal out of
        // sight: the ring stays on what was pressed (its result told) until a press wakes it.
        running_ = true;
        telling_ = false;
        rest();
        return;
    }
    if (!resultsSpoken_) {
        begin();
        return;
    }
    // The result is told as the press is played; a focus that moved on at once would be spoken
    // first. The highlight stays where it is for a while.
    running_ = true;
    showResting(false);
    resting_ = false;
    telling_ = true;
    runPace();
}

void SwitchScanning::begin()
{
    contact_.reset();
    if (!window_.isVisible()) {
        pause();
        return;
    }
    running_ = true;
    resting_ = false;
    telling_ = false;
    rounds_ = 0;
    showResting(false);
    highlight(ScanOrder(board()).first());
    firstPause_ = true;
    runPace();
}

void SwitchScanning::rest()
{
    contact_.reset();
    resting_ = true;
    runPace();
    showResting(true);
}

void SwitchScanning::pause()
{
    running_ = false;
    contact_.reset();
    runPace();
    // Whatever is let go while another window has the keyboard, the scan never hears of.
    for (SwitchState& state : switches_)
        state.hold.forget();
}

void SwitchScanning::showResting(bool resting)
{
    for (const BoardCell* cell : CardSet::rowByRow())
        board_.widgetFor(*cell).setFocusRingResting(resting);
    for (PushButton* button : {column_.helpButton(), column_.repeatButton(), column_.exitButton(),
                               panel_.closeButton()})
        button->setFocusRingResting(resting);
}

void SwitchScanning::contactBegan()
{
    // The scan waits while the switch is held.
    if (contact_)
        time_.timer->start(settings_.hold, [this] { contactAccepted(); });
}

void SwitchScanning::contactLetGo()
{
    // Perhaps a repeat's release, whose press is on its way.
    if (contact_ && contact_->released)
        time_.timer->start(kReleaseSettle, [this] { contactSettled(); });
}

void SwitchScanning::contactHeldOn()
{
    if (!contact_ || contact_->released)
        return;
    const std::chrono::milliseconds held = time_.clock->now() - contact_->since;
    if (held >= settings_.hold)
        contactAccepted();
    else
        time_.timer->start(settings_.hold - held, [this] { contactAccepted(); });
}

void SwitchScanning::contactAccepted()
{
    if (!contact_ || contact_->released)
        return;
    const Contact contact = *contact_;
    contact_.reset();
    time_.timer->stop();
    switches_[static_cast<std::size_t>(contact.role)].lastCounted = time_.clock->now();
    act(contact.role, contact.target);
}

void SwitchScanning::contactSettled()
{
    // Let go too soon: the contact does nothing, and the scan goes on where it was.
    contact_.reset();
    runPace();
}

std::optional<SwitchScanning::Role> SwitchScanning::roleOf(const QKeyEvent& key) const
{
    if (!isPlainPressKey(key))
        return std::nullopt;
    // With two switches, Space moves and the Enter keys press.
    return timed() || key.key() != Qt::Key_Space ? Role::Press : Role::Move;
}

EventWatcher::Verdict SwitchScanning::keyEvent(QObject* watched, const QKeyEvent& key)
{
    auto* widget = qobject_cast<QWidget*>(watched);
    const std::optional<Role> role = roleOf(key);
    if (widget == nullptr || widget->window() != &window_ || !role)
        return {};
    SwitchState& state = switches_[static_cast<std::size_t>(*role)];
    const bool counting = contact_ && contact_->role == *role;
    // The press acts on the switch going down; its repeats while held, and its release, are the
    // same press.
    switch (state.hold.feed(key)) {
    case KeyHold::Event::Nothing: return {true, {}};
    case KeyHold::Event::LetGo:
        if (!counting)
            return {true, {}};
        contact_->released = true;
        return {true, [this] { contactLetGo(); }};
    case KeyHold::Event::HeldOn:
        if (!counting)
            return {true, {}};
        contact_->released = false;
        return {true, [this] { contactHeldOn(); }};
    case KeyHold::Event::WentDown: break;
    }
    const std::chrono::milliseconds now = time_.clock->now();
    if (state.lastCounted && now - *state.lastCounted < settings_.ignoreRepeat)
        return {true, {}};
    if (settings_.hold > std::chrono::milliseconds(0)) {
        // One contact at a time; one let go just now gives way to the new one.
        if (contact_ && !contact_->released)
            return {true, {}};
        contact_ = Contact{*role, now, focused(), false};
        return {true, [this] { contactBegan(); }};
    }
    state.lastCounted = now;
    return {true, [this, role = *role, target = focused()] { act(role, target); }};
}

EventWatcher::Verdict SwitchScanning::watchEvent(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::WindowActivate:
        if (watched == &window_)
            return {false, [this] {
                        if (!running_ && !resting_)
                            begin();
                    }};
        break;
    case QEvent::WindowDeactivate:
        if (watched == &window_)
            return {false, [this] { pause(); }};
        break;
    case QEvent::MouseButtonRelease: {
        auto* widget = qobject_cast<QWidget*>(watched);
        // Once the click has done what it does: a task clicked, its candidates come first.
        if (widget != nullptr && widget->window() == &window_ &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            return {false, [this] { afterPress(); }};
        break;
    }
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        return keyEvent(watched, *static_cast<QKeyEvent*>(event));
    default:
        break;
    }
    return {};
}
