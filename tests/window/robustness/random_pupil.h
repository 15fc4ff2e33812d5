#pragma once

#include "window_probe.h"

#include <QPoint>
#include <QRect>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

class QWindow;

// One thing the pupil did, as the test reports it.
struct PupilAction {
    enum class FocusMove { None, Next, Previous };
    std::string text;
    FocusMove focusMove = FocusMove::None;  // a plain Tab or Shift+Tab
};

// Mashes the mouse and the keyboard of the window, through its QWindow as the platform would:
// presses, releases, moves, clicks and double clicks of every button, a second button pressed
// while one is held, presses on one control released over another, Tab, Shift+Tab, Space, Enter,
// Escape and stray keys. Half of the points are aimed at the controls, the rest fall anywhere in
// the client area.
//
// It never uses the way out: no press lands on "выход", and Space and Enter are not pressed while
// "выход" has the focus.
class RandomPupil {
public:
    RandomPupil(std::uint32_t seed, const WindowProbe& probe);

    // One QTest call on the window.
    PupilAction Act();
    // Lets go of every button and key still held.
    void LetGo();

private:
    std::size_t Below(std::size_t n) { return static_cast<std::size_t>(random_() % n); }
    bool Chance(std::size_t percent) { return Below(100) < percent; }
    QPoint PointIn(const QRect& rect);
    QPoint AnyPoint();
    // A point that may take a press: anywhere but on "выход".
    QPoint PressPoint();
    std::vector<QRect> Targets() const;
    Qt::MouseButton AnyButton();
    Qt::MouseButton FreeButton();
    Qt::MouseButton HeldButton();
    int HeldCount() const;
    Qt::KeyboardModifiers AnyModifiers();
    std::string Describe(const char* what, Qt::MouseButton button, QPoint at,
                         Qt::KeyboardModifiers modifiers) const;

    PupilAction Mouse();
    PupilAction Key();

    std::mt19937 random_;
    const WindowProbe& probe_;
    QWindow* window_;
    Qt::MouseButtons held_;
    bool spaceHeld_ = false;
    QPoint pointer_;
};

// The name of a button or a set of them, for the reports: "Left", "Left+Right".
std::string ButtonNames(Qt::MouseButtons buttons);
