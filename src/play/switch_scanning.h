#pragma once

#include "main_window/event_watcher.h"
#include "play/scan_order.h"
#include "play/scan_settings.h"
#include "play/scan_time.h"

#include <array>
#include <chrono>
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
//     is ignored (a bouncing switch, a tremor); a key held down presses once.
//   - After roundsBeforeRest whole rounds without a press the scan rests where it is; the next
//     press only wakes it, pressing nothing.
//   - A mouse click restarts the scan once the click has done what it does.
//   - The press goes to what has the focus, wherever a helper may have moved it with Tab, the
//     arrows or the mouse; "выход" is never pressed by a switch.
//   - While a screen reader speaks the results, the highlight stays on what was pressed for one pace
//     (with two switches, until the next move) so that the result is spoken before the next
//     highlight; a press meanwhile only begins the scan again.
//   - The scan pauses while the window is not active and begins again when it is.
//
// The board must take the keyboard focus (KeyboardPlay kept on). It hears the window's input as an
// EventWatcher: the keys it takes go no further, and what it does about them, it does once each
// event has gone its way.
class SwitchScanning : public EventWatcher {
    Q_OBJECT
public:
    SwitchScanning(const Drill& drill, QWidget& window, BoardFrame& board, ScoreColumn& column,
                   HelpPanel& panel, const ScanSettings& settings, ScanTime time);

    // Whether each press's result is spoken (a screen reader runs): then the highlight waits.
    void setResultsSpoken(bool spoken) { resultsSpoken_ = spoken; }

    Verdict watchEvent(QObject* watched, QEvent* event) override;

private:
    enum class Role { Move, Press };
    struct SwitchState {
        bool down = false;
        std::optional<std::chrono::milliseconds> lastCounted;
    };

    std::optional<Role> RoleOf(const QKeyEvent& key) const;
    Verdict KeyEvent(QObject* watched, const QKeyEvent& key);
    ScanBoard Board() const;
    bool CoveredInPart(const QWidget& widget) const;
    QWidget* WidgetOf(const ScanTarget& target) const;
    // The target that holds the focus; none when the focus is on something a switch does not
    // press ("выход", the help text).
    std::optional<ScanTarget> Focused() const;
    void Highlight(const ScanTarget& target);
    void Step();
    void Move();
    void Press();
    // After a press or a click: the scan begins again, once the result can be told.
    void AfterPress();
    // Highlights the first target and starts the pace anew, with the first target's pause.
    void Begin();
    void Rest();
    void Pause();
    bool Timed() const { return settings_.switches == ScanSettings::Switches::One; }

    const Drill& drill_;
    QWidget& window_;
    BoardFrame& board_;
    ScoreColumn& column_;
    HelpPanel& panel_;
    ScanSettings settings_;
    ScanTime time_;
    std::array<SwitchState, 2> switches_{};
    int rounds_ = 0;
    bool running_ = false;
    bool resting_ = false;
    bool firstPause_ = false;
    // After a press whose result is spoken: the highlight stays on what was pressed until the
    // pace has passed (one switch) or the next move (two); a press meanwhile presses nothing.
    bool holding_ = false;
    bool resultsSpoken_ = false;
};
