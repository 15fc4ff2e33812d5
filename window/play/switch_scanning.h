#pragma once

#include "main/event_watcher.h"
#include "play/scan_order.h"
#include "play/step_timer.h"

#include <chrono>
#include <memory>

class MainWindow;
class QWidget;

// Play with one switch. The highlight (the keyboard focus and its ring) moves by itself, one step
// every interval, through what can be pressed (ScanOrder). Space or Enter, what a switch
// interface sends, presses the highlighted thing and starts the scan again from the beginning,
// with the first target highlighted at once; a key held down presses once. The scan pauses while
// the window is not active and goes on when it is again. With a screen reader running, each
// highlighted thing is spoken as any focused control is.
//
// The board must take the keyboard focus (KeyboardPlay kept on).
class SwitchScanning : public EventWatcher {
    Q_OBJECT
public:
    SwitchScanning(MainWindow& window, std::unique_ptr<StepTimer> timer,
                   std::chrono::milliseconds interval);

    bool watchEvent(QObject* watched, QEvent* event) override;

private:
    ScanBoard Board() const;
    QWidget* WidgetOf(const ScanTarget& target) const;
    // The target that holds the focus now, if any does; else the last one highlighted.
    ScanTarget Current() const;
    void Highlight(const ScanTarget& target);
    void Step();
    void PressHighlighted();
    // Highlights the first target and starts the pace anew: after a press, and on activation.
    void Restart();
    void Pause();

    MainWindow& window_;
    std::unique_ptr<StepTimer> timer_;
    std::chrono::milliseconds interval_;
    ScanTarget highlighted_;
    bool running_ = false;
    bool keyDown_ = false;
};
