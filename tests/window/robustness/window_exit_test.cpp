// The way out that the random input leaves alone: "выход" closes the window by mouse and from
// the keyboard, and nothing short of pressing it does.

#include "guarded_event_loop.h"
#include "shown_window.h"
#include "window_probe.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTimer>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Counts the close requests a window gets and lets them through.
class CloseCounter : public QObject {
public:
    explicit CloseCounter(QWidget& window) { window.installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Close)
            ++count;
        return QObject::eventFilter(watched, event);
    }
};

struct ExitWay {
    const char* name;
    std::function<void(const WindowProbe&)> act;
    bool closes;
};

void PrintTo(const ExitWay& way, std::ostream* os) { *os << way.name; }

QPoint centre(const WindowProbe& probe, const QWidget* widget)
{
    return probe.inWindow(widget).center();
}

QWindow* handle(const WindowProbe& probe) { return probe.window->windowHandle(); }

// From "?", which has the focus when the window opens, two Tabs lead to "выход".
void focusExit(const WindowProbe& probe)
{
    QTest::keyClick(handle(probe), Qt::Key_Tab);
    QTest::keyClick(handle(probe), Qt::Key_Tab);
}

const ExitWay kExitWays[] = {
    {"MouseClick",
     [](const WindowProbe& p) {
         QTest::mouseClick(handle(p), Qt::LeftButton, Qt::NoModifier, centre(p, p.exitButton));
     },
     true},
    {"SpaceWhenFocused",
     [](const WindowProbe& p) {
         focusExit(p);
         QTest::keyClick(handle(p), Qt::Key_Space);
     },
     true},
    {"ReturnWhenFocused",
     [](const WindowProbe& p) {
         focusExit(p);
         QTest::keyClick(handle(p), Qt::Key_Return);
     },
     true},
    {"KeypadEnterWhenFocused",
     [](const WindowProbe& p) {
         focusExit(p);
         QTest::keyClick(handle(p), Qt::Key_Enter, Qt::KeypadModifier);
     },
     true},
    {"DoubleClickClosesOnce",
     [](const WindowProbe& p) {
         QTest::mouseDClick(handle(p), Qt::LeftButton, Qt::NoModifier, centre(p, p.exitButton));
     },
     true},
    {"RightClick",
     [](const WindowProbe& p) {
         QTest::mouseClick(handle(p), Qt::RightButton, Qt::NoModifier, centre(p, p.exitButton));
     },
     false},
    {"MiddleClick",
     [](const WindowProbe& p) {
         QTest::mouseClick(handle(p), Qt::MiddleButton, Qt::NoModifier, centre(p, p.exitButton));
     },
     false},
    {"PressedThenReleasedElsewhere",
     [](const WindowProbe& p) {
         QTest::mousePress(handle(p), Qt::LeftButton, Qt::NoModifier, centre(p, p.exitButton));
         QTest::mouseMove(handle(p), centre(p, p.repeatButton));
         QTest::mouseRelease(handle(p), Qt::LeftButton, Qt::NoModifier,
                             centre(p, p.repeatButton));
     },
     false},
    {"PressedElsewhereReleasedOnIt",
     [](const WindowProbe& p) {
         QTest::mousePress(handle(p), Qt::LeftButton, Qt::NoModifier, centre(p, p.repeatButton));
         QTest::mouseMove(handle(p), centre(p, p.exitButton));
         QTest::mouseRelease(handle(p), Qt::LeftButton, Qt::NoModifier, centre(p, p.exitButton));
     },
     false},
    {"EscapeWhenFocused",
     [](const WindowProbe& p) {
         focusExit(p);
         QTest::keyClick(handle(p), Qt::Key_Escape);
     },
     false},
    {"SpaceOnTheButtonBefore",
     [](const WindowProbe& p) {
         QTest::keyClick(handle(p), Qt::Key_Tab);
         QTest::keyClick(handle(p), Qt::Key_Space);
     },
     false},
};

class ExitTest : public ::testing::TestWithParam<ExitWay> {};

TEST_P(ExitTest, OnlyPressingExitClosesTheWindow)
{
    const OpenDrill open = shownWindow();
    MainWindow* window = open.window.get();
    ASSERT_NE(window, nullptr);
    const WindowProbe probe(*open.drill, *window);
    ASSERT_EQ(probe.missing(), "");
    CloseCounter closes(*window);
    QSignalSpy lastWindowClosed(qApp, &QGuiApplication::lastWindowClosed);

    // Inside the program's own event loop, which closing the last window ends. Where the way
    // must not close, the test ends the loop itself once the input is handled; a timer ends it
    // if nothing else does.
    const ExitWay& way = GetParam();
    QTimer::singleShot(0, window, [&] {
        way.act(probe);
        // exit(), not quit(): quit() closes every window first.
        if (!way.closes)
            QCoreApplication::exit(0);
    });
    const EventLoopRun run = runEventLoop();

    EXPECT_FALSE(run.timedOut) << "the event loop did not end";
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(closes.count, way.closes ? 1 : 0);
    EXPECT_EQ(window->isVisible(), !way.closes);
    EXPECT_EQ(lastWindowClosed.count(), way.closes ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Ways, ExitTest, ::testing::ValuesIn(kExitWays),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
