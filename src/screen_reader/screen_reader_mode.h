#pragma once

#include <QAccessible>
#include <QObject>

class SpokenResults;

// The screen-reader mode: on while an assistive technology is active, which Qt reports (a screen
// reader such as Orca; some desktops switch it on for on-screen keyboards and magnifiers too). It
// can come on after the program has started and go off again. While on, every press is answered in
// speech (SpokenResults), and the mode reports its coming and going (activeChanged), so that the
// program lets the pupil play the whole drill by keyboard meanwhile.
class ScreenReaderMode : public QObject, public QAccessible::ActivationObserver {
    Q_OBJECT
public:
    // The results are the window's, and so is the mode.
    ScreenReaderMode(SpokenResults& results, QObject* parent);
    ~ScreenReaderMode() override;
    ScreenReaderMode(const ScreenReaderMode&) = delete;
    ScreenReaderMode& operator=(const ScreenReaderMode&) = delete;

    bool isActive() const { return active_; }
    void accessibilityActiveChanged(bool active) override;

signals:
    // An assistive technology came (true) or went (false); before presses are answered in speech,
    // and after they no longer are.
    void activeChanged(bool active);

private:
    void apply(bool active);

    SpokenResults& results_;
    bool active_ = false;
};
