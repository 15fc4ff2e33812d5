// The window hands every event to each of its watchers (the press-echo guard of the screen-reader
// layer, the switch scan), whether or not another takes it, so what they do does not depend on
// the order they were added in. The case that shows it: the switch's Space, which the scan takes,
// is still a new input to the guard, so an action press on the cell clicked just before counts,
// whichever of the two was added first.
#include "card_lookup.h"
#include "controls/board_cell_widget.h"
#include "controls/board_frame.h"
#include "main_window/main_window.h"
#include "play/keyboard_play.h"
#include "play/switch_scanning.h"
#include "screen_reader/accessible_interfaces.h"
#include "screen_reader/screen_reader_layer.h"
#include "stepped_timer.h"

#include <QAccessibleActionInterface>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QStyleHints>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

// The pairs done after a click on the first pair's answer (no task chosen: a miss), the switch's
// press (the click has begun the scan again: on the first task, which it chooses), and an action
// press on the answer (a match, unless taken for the click's echo); nothing if the machine
// stalled for a third of the time within which the guard pairs a click with its echo.
std::optional<int> ClickSwitchAction(bool scanFirst)
{
    MainWindow window;
    (new KeyboardPlay(window))->keepOn();
    const auto addScan = [&] {
        ScanSettings settings;
        settings.pace = std::chrono::seconds(1);
        SteppedTime time;
        new SwitchScanning(window, settings, time.Make());
    };
    if (scanFirst)
        addScan();
    AttachScreenReaderLayer(window);
    if (!scanFirst)
        addScan();
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));

    BoardCellWidget& answer = window.board()->widgetFor(*CardLookup::AnswerFor(1));
    QElapsedTimer took;
    took.start();
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      answer.mapTo(&window, answer.rect().center()));
    EXPECT_EQ(window.game().ErrorCount(), 1);
    // The click begins the scan again, on the first task.
    QCoreApplication::processEvents();
    BoardCellWidget& task = window.board()->widgetFor(*CardSet::TaskFor(1));
    EXPECT_TRUE(task.hasFocus());
    // The switch presses it. Under a screen reader the key comes as Qt's accessibility bridge hands
    // on a key the screen reader let through: the key press alone, after the shortcut check.
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent key(type, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        QCoreApplication::sendEvent(&task, &key);
    }
    EXPECT_EQ(window.game().SelectedTag(), 1);
    // An action press now is no echo of the click: a press came in between.
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&answer);
    EXPECT_NE(iface, nullptr);
    if (iface != nullptr)
        iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    if (took.elapsed() > QGuiApplication::styleHints()->mouseDoubleClickInterval() / 3)
        return std::nullopt;
    return window.game().DoneCount();
}

class WatcherOrderTest : public ::testing::TestWithParam<bool> {};

TEST_P(WatcherOrderTest, TheSwitchsPressIsANewInputToTheGuardInEitherOrder)
{
    InstallAccessibility();
    for (int attempt = 0; attempt < 5; ++attempt) {
        if (const std::optional<int> done = ClickSwitchAction(GetParam())) {
            EXPECT_EQ(*done, 1);
            return;
        }
    }
    FAIL() << "the presses never came within a third of the double-click time";
}

INSTANTIATE_TEST_SUITE_P(Orders, WatcherOrderTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "scan_first" : "guard_first"; });

}  // namespace
