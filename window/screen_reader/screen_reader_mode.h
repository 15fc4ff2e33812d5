#pragma once

#include <QAccessible>
#include <QObject>

class KeyboardPlay;
class SpokenResults;

// The screen-reader mode: on while an assistive technology is active, which Qt reports (a screen
// reader such as Orca; some desktops switch it on for on-screen keyboards and magnifiers too). It
// can come on after the program has started and go off again. While on, the whole drill is played
// by keyboard (KeyboardPlay) and every press is answered in speech (SpokenResults); while off, the
// keyboard reaches the four buttons only and nothing is said.
class ScreenReaderMode : public QObject, public QAccessible::ActivationObserver {
    Q_OBJECT
public:
    // Both are the window's, and so is the mode.
    ScreenReaderMode(KeyboardPlay& keyboard, SpokenResults& results, QObject* parent);
    ~ScreenReaderMode() override;
    ScreenReaderMode(const ScreenReaderMode&) = delete;
    ScreenReaderMode& operator=(const ScreenReaderMode&) = delete;

    void accessibilityActiveChanged(bool active) override;

private:
    void Apply(bool active);

    KeyboardPlay& keyboard_;
    SpokenResults& results_;
};
