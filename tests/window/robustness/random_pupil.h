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
    PupilAction act();
    // Lets go of every button and key still held.
    void letGo();

private:
    std::size_t below(std::size_t n) { return static_cast<std::size_t>(random_() % n); }
    bool chance(std::size_t percent) { return below(100) < percent; }
    QPoint pointIn(const QRect& rect);
    QPoint anyPoint();
    // A point that may take a press: anywhere but on "выход".
    QPoint pressPoint();
    std::vector<QRect> targets() const;
    Qt::MouseButton anyButton();
    Qt::MouseButton freeButton();
    Qt::MouseButton heldButton();
    int heldCount() const;
    Qt::KeyboardModifiers anyModifiers();
    std::string describe(const char* what, Qt::MouseButton button, QPoint at,
                         Qt::KeyboardModifiers modifiers) const;

    PupilAction mouse();
    PupilAction key();

    std::mt19937 random_;
    const WindowProbe& probe_;
    QWindow* window_;
    Qt::MouseButtons held_;
    bool spaceHeld_ = false;
    QPoint pointer_;
};

// The name of a button or a set of them, for the reports: "Left", "Left+Right".
std::string buttonNames(Qt::MouseButtons buttons);
