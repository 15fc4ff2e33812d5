/*
 * Draws one weighted random input after another from a seeded generator, sends it to the window
 * through QTest and returns a line of text telling what was done. A mouse action takes its point
 * from anyPoint() or pressPoint() and its button from freeButton() or heldButton(). What stays
 * down between calls is kept in held_ and spaceHeld_, and pointer_ is the last point used, so that
 * letGo() can release it all at the end. Adding, dropping or reordering a draw changes the rest of
 * the run for the same seed.
 */
#include "random_pupil.h"
#include "layout/window_layout.h"

#include <QTest>
#include <QWindow>

#include <array>
#include <utility>

namespace {

struct NamedButton {
    Qt::MouseButton button;
    const char* name;
    // A share out of 100: anyButton() draws from 0 to 99, so the weights have to add up to 100 (55
    // + 18 + 12 + 8 + 7).
    std::size_t weight;
};

// Every button a mouse may have; the left one most often.
constexpr std::array<NamedButton, 5> kButtons{{
    {Qt::LeftButton, "Left", 55},
    {Qt::RightButton, "Right", 18},
    {Qt::MiddleButton, "Middle", 12},
    {Qt::BackButton, "Back", 8},
    {Qt::ForwardButton, "Forward", 7},
}};

// Each name ends in a plus so that the button's name can follow directly, as in "Shift+Left"; no
// modifier gives an empty string.
std::string modifierNames(Qt::KeyboardModifiers modifiers)
{
    std::string names;
    if (modifiers & Qt::ShiftModifier)
        names += "Shift+";
    if (modifiers & Qt::ControlModifier)
        names += "Ctrl+";
    if (modifiers & Qt::AltModifier)
        names += "Alt+";
    return names;
}

std::string pointText(QPoint at)
{
    return "(" + std::to_string(at.x()) + "," + std::to_string(at.y()) + ")";
}

}  // namespace

// Lists the buttons in table order, whatever order they went down in; an empty set reads "none".
std::string buttonNames(Qt::MouseButtons buttons)
{
    std::string names;
    for (const NamedButton& b : kButtons)
        if (buttons & b.button)
            names += std::string(names.empty() ? "" : "+") + b.name;
    return names.empty() ? "none" : names;
}

// The window must have been shown before, since windowHandle() is null until the native window
// exists. The probe is kept by reference and has to outlive the pupil.
RandomPupil::RandomPupil(std::uint32_t seed, const WindowProbe& probe)
    : random_(seed), probe_(probe), window_(probe.window->windowHandle()),
      pointer_(probe.window->width() / 2, probe.window->height() / 2)
{
}

// Clips the rectangle to the window first; one that lies wholly outside, or is empty, is replaced
// by the whole window. That fallback calls this method again, so the window itself must have a
// size.
QPoint RandomPupil::pointIn(const QRect& rect)
{
    const QRect r = rect.intersected(probe_.window->rect());
    if (r.isEmpty())
        return pointIn(probe_.window->rect());
    // Adding 0 to width() - 1 stays inside the rectangle: left 10 and width 5 give 10 to 14. The
    // braces fix the order of the two draws, x before y.
    return {r.left() + static_cast<int>(below(static_cast<std::size_t>(r.width()))),
            r.top() + static_cast<int>(below(static_cast<std::size_t>(r.height())))};
}

QPoint RandomPupil::anyPoint()
{
    if (chance(50)) {
        const std::vector<QRect> aims = targets();
        return pointIn(aims[below(aims.size())]);
    }
    return pointIn(probe_.window->rect());
}

// Draws again until the point misses the exit button, which keeps the odds among all other points
// as anyPoint() has them.
QPoint RandomPupil::pressPoint()
{
    const QRect exit = probe_.inWindow(probe_.exitButton);
    QPoint at = anyPoint();
    while (exit.contains(at))
        at = anyPoint();
    return at;
}

std::vector<QRect> RandomPupil::targets() const
{
    std::vector<QRect> targets;
    for (const auto& cell : probe_.cells) {
        targets.push_back(probe_.inWindow(cell));
        // A label without width would give an empty rectangle, which pointIn() turns into the
        // whole window, so it is no target.
        if (cell->label() != nullptr && cell->label()->width() > 0)
            targets.push_back(probe_.inWindow(cell->label()));
    }
    // The buttons are small: aimed at more often, so that help opens and closes and the game
    // restarts many times in a run.
    for (int i = 0; i < 3; ++i) {
        // Positions are taken whether or not a control is shown: while help is closed, an aim at
        // its close button falls on whatever lies there instead.
        targets.push_back(probe_.inWindow(probe_.helpButton));
        targets.push_back(probe_.inWindow(probe_.closeButton));
    }
    targets.push_back(probe_.inWindow(probe_.repeatButton));
    targets.push_back(probe_.inWindow(probe_.exitButton));  // moves and releases only
    targets.push_back(probe_.inWindow(probe_.donePanel));
    targets.push_back(probe_.inWindow(probe_.errorPanel));
    targets.push_back(probe_.inWindow(probe_.helpPanel));
    return targets;
}

// Walks the table, taking each weight off the draw until it fits: a draw of 60 is past Left's 55,
// leaves 5, and 5 is below 18, so Right is chosen.
Qt::MouseButton RandomPupil::anyButton()
{
    std::size_t draw = below(100);
    for (const NamedButton& b : kButtons) {
        if (draw < b.weight)
            return b.button;
        draw -= b.weight;
    }
    return Qt::LeftButton;
}

// Retrying keeps the weights among the buttons that are up. After 20 misses the first free one in
// table order is taken, and NoButton means that all of them are down.
Qt::MouseButton RandomPupil::freeButton()
{
    for (int tries = 0; tries < 20; ++tries) {
        const Qt::MouseButton b = anyButton();
        if (!(held_ & b))
            return b;
    }
    for (const NamedButton& b : kButtons)
        if (!(held_ & b.button))
            return b.button;
    return Qt::NoButton;
}

int RandomPupil::heldCount() const
{
    int count = 0;
    for (const NamedButton& b : kButtons)
        count += (held_ & b.button) ? 1 : 0;
    return count;
}

// Each held button is equally likely here; the weights play no part.
Qt::MouseButton RandomPupil::heldButton()
{
    std::vector<Qt::MouseButton> held;
    for (const NamedButton& b : kButtons)
        if (held_ & b.button)
            held.push_back(b.button);
    return held.empty() ? Qt::NoButton : held[below(held.size())];
}

// No modifier in 85 of 100 cases, otherwise one of the three, not a combination.
Qt::KeyboardModifiers RandomPupil::anyModifiers()
{
    if (chance(85))
        return Qt::NoModifier;
    constexpr std::array<Qt::KeyboardModifier, 3> kModifiers{Qt::ShiftModifier,
                                                             Qt::ControlModifier,
                                                             Qt::AltModifier};
    return kModifiers[below(kModifiers.size())];
}

std::string RandomPupil::describe(const char* what, Qt::MouseButton button, QPoint at,
                                  Qt::KeyboardModifiers modifiers) const
{
    // Looked up after the input was handled, so a click that opens the help panel may name the
    // panel as what lies under the point. No child there means the window's own background.
    const QWidget* under = probe_.window->childAt(at);
    const std::string name =
        under != nullptr ? under->objectName().toStdString() : std::string(Layout::kWindowName);
    return std::string(what) + " " + modifierNames(modifiers) + buttonNames(button) + " at " +
           pointText(at) + " over " + (name.empty() ? "(unnamed)" : name) + ", held " +
           buttonNames(held_);
}

PupilAction RandomPupil::act() { return chance(74) ? mouse() : key(); }

PupilAction RandomPupil::mouse()
{
    const Qt::KeyboardModifiers modifiers = anyModifiers();
    const std::size_t draw = below(100);
    if (draw < 22) {
        pointer_ = anyPoint();
        QTest::mouseMove(window_, pointer_);
        return {describe("move", Qt::NoButton, pointer_, Qt::NoModifier)};
    }
    // The more buttons are down, the likelier one comes up: mostly one or none is held.
    const std::size_t releases = 22 + 25 * static_cast<std::size_t>(heldCount() > 0) +
                                 20 * static_cast<std::size_t>(heldCount() > 1);
    const Qt::MouseButton free = freeButton();
    // With nothing held this branch is not taken; with one button held, draws 22 to 46 release it,
    // and with more, 22 to 66. If all are down there is nothing left to press, so one is released
    // whatever the draw.
    if ((draw < releases && held_ != Qt::NoButton) || free == Qt::NoButton) {
        const Qt::MouseButton button = heldButton();
        pointer_ = anyPoint();
        QTest::mouseRelease(window_, button, modifiers, pointer_);
        held_ &= ~Qt::MouseButtons(button);
        return {describe("release", button, pointer_, modifiers)};
    }
    if (draw >= 97) {
        // A release that no press came before, as after a press outside the window.
        pointer_ = anyPoint();
        QTest::mouseRelease(window_, free, modifiers, pointer_);
        return {describe("stray release", free, pointer_, modifiers)};
    }
    pointer_ = pressPoint();
    const std::size_t kind = below(100);
    if (kind < 30) {
        QTest::mousePress(window_, free, modifiers, pointer_);
        // Described before held_ changes, so "held" lists the buttons that were down before this
        // press; a release is described afterwards and lists those that remain.
        std::string text = describe("press", free, pointer_, modifiers);
        held_ |= free;
        return {std::move(text)};
    }
    if (kind < 82) {
        // A click lets its button up again, so held_ stays as it is; the same goes for the double
        // click below.
        QTest::mouseClick(window_, free, modifiers, pointer_);
        return {describe("click", free, pointer_, modifiers)};
    }
    QTest::mouseDClick(window_, free, modifiers, pointer_);
    return {describe("double click", free, pointer_, modifiers)};
}

PupilAction RandomPupil::key()
{
    const std::size_t draw = below(26);
    // Space and Enter would press "выход" while it has the focus: that is the way out, so the
    // pupil presses Tab instead then.
    const bool pressesButton = draw >= 10 && draw < 21;
    // The swap covers draws 10 to 20, a due release of the held Space included, which then waits
    // for a later draw. It is reported as a plain Tab, so the caller checks the focus move as
    // usual.
    if (draw < 6 || (pressesButton && probe_.window->focusWidget() == probe_.exitButton.data())) {
        QTest::keyClick(window_, Qt::Key_Tab);
        return {"key Tab", PupilAction::FocusMove::Next};
    }
    if (draw < 8) {
        QTest::keyClick(window_, Qt::Key_Backtab, Qt::ShiftModifier);
        return {"key Shift+Backtab", PupilAction::FocusMove::Previous};
    }
    if (draw < 10) {
        QTest::keyClick(window_, Qt::Key_Tab, Qt::ShiftModifier);
        return {"key Shift+Tab", PupilAction::FocusMove::Previous};
    }
    if (draw < 14) {
        QTest::keyClick(window_, Qt::Key_Space);
        return {"key Space"};
    }
    // One range of draws serves both halves: spaceHeld_ tells whether this turn presses or
    // releases.
    if (draw < 18) {
        // Held down across other input, and let go later.
        if (spaceHeld_) {
            QTest::keyRelease(window_, Qt::Key_Space);
            spaceHeld_ = false;
            return {"Space released"};
        }
        QTest::keyPress(window_, Qt::Key_Space);
        spaceHeld_ = true;
        return {"Space pressed"};
    }
    if (draw < 20) {
        QTest::keyClick(window_, Qt::Key_Return);
        return {"key Return"};
    }
    if (draw < 21) {
        QTest::keyClick(window_, Qt::Key_Enter, Qt::KeypadModifier);
        return {"key Enter (keypad)"};
    }
    if (draw < 23) {
        QTest::keyClick(window_, Qt::Key_Escape);
        return {"key Escape"};
    }
    // Whatever else a pupil hits: arrows, letters, digits.
    constexpr std::array<std::pair<Qt::Key, const char*>, 4> kArrows{{
        {Qt::Key_Left, "Left"},
        {Qt::Key_Right, "Right"},
        {Qt::Key_Up, "Up"},
        {Qt::Key_Down, "Down"},
    }};
    if (chance(50)) {
        const auto& [arrow, name] = kArrows[below(kArrows.size())];
        QTest::keyClick(window_, arrow);
        return {std::string("key ") + name};
    }
    // The 7 is the number of characters in the string and has to change with it.
    const char letter = "aqz19xv"[below(7)];
    QTest::keyClick(window_, letter);
    return {std::string("key '") + letter + "'"};
}

// Releases at the last point used. A second call finds nothing held and sends nothing, so it can
// run both at the end of a test and again on cleanup.
void RandomPupil::letGo()
{
    for (const NamedButton& b : kButtons)
        if (held_ & b.button)
            QTest::mouseRelease(window_, b.button, Qt::NoModifier, pointer_);
    // Cleared after the loop, which still reads it.
    held_ = Qt::NoButton;
    if (spaceHeld_)
        QTest::keyRelease(window_, Qt::Key_Space);
    spaceHeld_ = false;
}
