#pragma once

#include <QAccessible>
#include <QObject>

class MainWindow;
class SpokenResults;

// The screen-reader mode: on while an assistive technology is active, which Qt reports (a screen
// reader such as Orca; some desktops switch it on for on-screen keyboards and magnifiers too). It
// can come on after the program has started and go off again. While on, the whole drill is played
// by keyboard (KeyboardPlay) and every press is answered in speech (SpokenResults); while off, the
// window behaves as it always has.
class ScreenReaderMode : public QObject, public QAccessible::ActivationObserver {
    Q_OBJECT
public:
    ScreenReaderMode(MainWindow& window, SpokenResults& results);
    ~ScreenReaderMode() override;
    ScreenReaderMode(const ScreenReaderMode&) = delete;
    ScreenReaderMode& operator=(const ScreenReaderMode&) = delete;

    void accessibilityActiveChanged(bool active) override;

private:
    void Apply(bool active);

    MainWindow& window_;
    SpokenResults& results_;
};
