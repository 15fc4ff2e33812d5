#pragma once

#include "controls/key_hold.h"
#include "main_window/event_watcher.h"
#include "play/scan_order.h"
#include "play/scan_settings.h"
#include "play/scan_time.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>

class BoardFrame;
class Drill;
class HelpPanel;
class QKeyEvent;
class QWidget;
class ScoreColumn;

// Play with switches. The highlight (the keyboard focus and its ring) goes through what can be
// pressed (ScanOrder): with one switch by itself, one step every pace; with two, one step for each
// press of Space. The other key, or with one switch any of Space, Enter and the keypad's Enter
// (what switch interfaces send), presses what the highlight is on, and the scan begins again from
// the first target.
//
//   - The first target stays lit twice the pace at the start, after a press and on waking.
//   - A press of the same switch within ScanSettings::ignoreRepeat of the last one that counted
//     is ignored (a bouncing switch, a tremor).
//   - A switch held down presses (or moves) once, however long it is held: the key's repeats are
//     the same press, whether the platform marks them as repeats, sends presses without releases
//     (XKB's detectable auto-repeat, which the scan asks the X server for) or sends each as a
//     release and a press at the same moment (X's own repeat, which Qt does not always mark on a
//     busy machine).
//   - With an acceptance time (ScanSettings::hold), a press counts only once the switch has been
//     held that long, and presses what was lit when it went down; the scan waits while it is
//     held, and a shorter contact does nothing.
//   - After roundsBeforeRest whole rounds without a press, and at once when the game is won, the
//     scan rests where it is and its ring is drawn in dashes; the next press only wakes it,
//     pressing nothing (after the win with "Повторить" lit first).
//   - A mouse click restarts the scan once the click has done what it does.
//   - The press goes to what has the focus, wherever a helper may have moved it with Tab, the
//     arrows or the mouse; "выход" is never pressed by a switch.
//   - While a screen reader speaks the results, the highlight stays on what was pressed for one pace
//     (with two switches, until the next move) so that the result is spoken before the next
//     highlight; a press meanwhile only begins the scan again. With no pace given, the pace is then
//     the longer ScanPace::kSpokenDefault, so that each highlight is heard whole.
//   - The scan pauses while the window is not active and begins again when it is; a switch let go
//     meanwhile is up again.
//
// The board must take the keyboard focus (KeyboardPlay kept on). It hears the window's input as an
// EventWatcher: the keys it takes go no further, and what it does about them, it does once each
// event has gone its way.
class SwitchScanning : public EventWatcher {
    Q_OBJECT
public:
    SwitchScanning(const Drill& drill, QWidget& window, BoardFrame& board, ScoreColumn& column,
                   HelpPanel& panel, const ScanSettings& settings, ScanTime time);

    // Whether each press's result is spoken (a screen reader runs): then the highlight waits, and
    // the pace is the spoken one unless the teacher gave one.
    void setResultsSpoken(bool spoken);

    Verdict watchEvent(QObject* watched, QEvent* event) override;

    // A release and a press of the same key closer than this, by the events' own times, are one
    // hold: X's key repeat makes both at the same moment, and no hand lets go and presses again
    // so fast.
    // With an acceptance time, how long after a release the scan waits for the press that would
    // make it a repeat's before it takes the switch for let go.
    static constexpr std::chrono::milliseconds kReleaseSettle{250};

private:
    enum class Role { Move, Press };
    struct SwitchState {
        KeyHold hold;
        std::optional<std::chrono::milliseconds> lastCounted;
    };
    // With an acceptance time: a switch held down whose press has not counted yet.
    struct Contact {
        Role role = Role::Press;
        std::chrono::milliseconds since{0};
        // What was lit when it went down.
        std::optional<ScanTarget> target;
        // Let go, unless a repeat's press follows within kReleaseSettle.
        bool released = false;
    };

    std::optional<Role> roleOf(const QKeyEvent& key) const;
    Verdict keyEvent(QObject* watched, const QKeyEvent& key);
    ScanBoard board() const;
    bool coveredInPart(const QWidget& widget) const;
    QWidget* widgetOf(const ScanTarget& target) const;
    // The target that holds the focus; none when the focus is on something a switch does not
    // press ("выход", the help text).
    std::optional<ScanTarget> focused() const;
    void highlight(const ScanTarget& target);
    bool won() const;
    std::chrono::milliseconds pace() const;
    // Runs the timer for what the scan does next, as it stands: the next step, the end of the
    // result's pause, or nothing (resting, paused, two switches).
    void runPace();
    void step();
    // What a switch does once its press counts.
    void act(Role role, std::optional<ScanTarget> target);
    void move();
    void press(std::optional<ScanTarget> target);
    // After a press or a click: the scan begins again, once the result can be told; once the game
    // is won it rests.
    void afterPress();
    // Highlights the first target and starts the pace anew, with the first target's pause.
    void begin();
    void rest();
    void pause();
    void showResting(bool resting);
    // The acceptance time's countdown: begun, the switch let go (perhaps), held on after all (a
    // repeat's release), and its ends.
    void contactBegan();
    void contactLetGo();
    void contactHeldOn();
    void contactAccepted();
    void contactSettled();
    bool timed() const { return settings_.switches == ScanSettings::Switches::One; }

    const Drill& drill_;
    QWidget& window_;
    BoardFrame& board_;
    ScoreColumn& column_;
    HelpPanel& panel_;
    ScanSettings settings_;
    ScanTime time_;
    std::array<SwitchState, 2> switches_{};
    std::optional<Contact> contact_;
    int rounds_ = 0;
    bool running_ = false;
    bool resting_ = false;
    bool firstPause_ = false;
    // After a press whose result is spoken: the highlight stays on what was pressed until the
    // pace has passed (one switch) or the next move (two); a press meanwhile presses nothing.
    bool telling_ = false;
    bool resultsSpoken_ = false;
};
