#include "desktop/appearance/colours.h"
#include "layout/window_layout.h"
#include "guarded_event_loop.h"
#include "window_fixture.h"

#include <QTimer>

#include <chrono>
#include <memory>
#include <thread>

namespace {

using MainWindowTest = WindowTest;

TEST_F(MainWindowTest, OpensAsAFixedDialogAboveOtherWindows)
{
    EXPECT_EQ(window_->objectName(), Layout::kWindowName);
    EXPECT_EQ(window_->windowTitle(), QStringLiteral("КВАДРЕЛИ (Деление десятичных дробей)"));
    EXPECT_EQ(window_->size(), QSize(1037, 573));
    EXPECT_EQ(window_->minimumSize(), QSize(1037, 573));
    EXPECT_EQ(window_->maximumSize(), QSize(1037, 573));
    const Qt::WindowFlags flags = window_->windowFlags();
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Dialog);
    EXPECT_TRUE(flags & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(flags & Qt::WindowTitleHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    // The frame's top-left, as for any top-level window.
    EXPECT_EQ(window_->frameGeometry().topLeft(), QPoint(130, 60));
}

// As a window manager does when asked to enlarge or resize the window: the window system changes
// its state or size, and the window sets them back where it stands, also after it was moved.
TEST_F(MainWindowTest, UndoesAMaximiseFullscreenOrResizeWhereItStands)
{
    const auto changed = [this] {
        return QTest::qWaitFor([&] {
            return window_->windowState() != Qt::WindowNoState || window_->size() != QSize(1037, 573);
        });
    };
    // Back, and still there once every report has come in.
    const auto isBackAt = [this](QPoint frameCorner) {
        const auto isThere = [&] {
            return window_->windowState() == Qt::WindowNoState &&
                   window_->size() == QSize(1037, 573) &&
                   window_->frameGeometry().topLeft() == frameCorner;
        };
        if (!QTest::qWaitFor(isThere))
            return false;
        QTest::qWait(100);
        return isThere();
    };
    ASSERT_TRUE(isBackAt({130, 60})) << "shown";
    handle_->setWindowStates(Qt::WindowMaximized);
    ASSERT_TRUE(changed()) << "maximised";
    EXPECT_TRUE(isBackAt({130, 60})) << "after a maximise";
    handle_->setWindowStates(Qt::WindowFullScreen);
    ASSERT_TRUE(changed()) << "fullscreen";
    EXPECT_TRUE(isBackAt({130, 60})) << "after a fullscreen";
    window_->move(200, 100);
    ASSERT_TRUE(isBackAt({200, 100})) << "moving stays possible";
    handle_->setWindowStates(Qt::WindowFullScreen);
    ASSERT_TRUE(changed()) << "fullscreen after a move";
    EXPECT_TRUE(isBackAt({200, 100})) << "after a fullscreen, moved";
    handle_->resize(600, 400);
    ASSERT_TRUE(changed()) << "resized";
    EXPECT_TRUE(isBackAt({200, 100})) << "after a resize";
}

// Some window managers (mutter) expose the window only after its first reports have come in and
// been looked at; the pupil's first move comes after that and the window stays where it was put.
TEST(MainWindowPlacementTest, AMoveAfterALateExposureStays)
{
    Drill drill;
    auto window = std::make_unique<MainWindow>(drill);
    window->show();
    // Nothing handled for a while: the window's first look comes before the exposure.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    const auto isAt = [&](QPoint frameCorner) {
        return QTest::qWaitFor([&] { return window->frameGeometry().topLeft() == frameCorner; });
    };
    ASSERT_TRUE(isAt({130, 60})) << "shown";
    QTest::qWait(100);
    window->move(200, 100);
    ASSERT_TRUE(isAt({200, 100})) << "moved";
    QTest::qWait(100);
    EXPECT_EQ(window->frameGeometry().topLeft(), QPoint(200, 100)) << "a moment after the move";
}

TEST_F(MainWindowTest, StartsWithAWhiteWindowZeroCountersAndTheHelpHidden)
{
    EXPECT_EQ(helpWidth(), 0);
    EXPECT_EQ(doneText(), "0");
    EXPECT_EQ(errorText(), "0");
    EXPECT_EQ(chosenTag(), 0);
    const QImage image = render();
    EXPECT_EQ(image.size(), QSize(1037, 573));
    for (QPoint p : {QPoint(2, 2), QPoint(500, 10), QPoint(1034, 570), QPoint(842, 300)})
        EXPECT_EQ(image.pixelColor(p), QColor(Qt::white)) << p.x() << "," << p.y();
}

// The shown help panel lies over the board: what a pupil sees and clicks where they overlap is the
// panel, whatever order the window made its regions in.
TEST_F(MainWindowTest, TheShownHelpPanelLiesOverTheBoard)
{
    EXPECT_EQ(find(Layout::kScoreColumn.name)->geometry(), QRect(846, 38, 185, 530));
    EXPECT_EQ(find(Layout::kHelpPanel.name)->parentWidget(), window_);
    window_->helpPanel()->setShown(true);
    const QRect panel = window_->helpPanel()->geometry();
    int overlapping = 0;
    for (const BoardCell& cell : CardSet::cells()) {
        const QPoint middle = centre(widgetFor(cell));
        if (!panel.contains(middle))
            continue;
        ++overlapping;
        const QWidget* top = window_->childAt(middle);
        ASSERT_NE(top, nullptr) << CardLookup::nameOf(cell);
        EXPECT_TRUE(top == window_->helpPanel() || window_->helpPanel()->isAncestorOf(top))
            << CardLookup::nameOf(cell) << " shows through the panel";
    }
    EXPECT_GT(overlapping, 0);
}

TEST_F(MainWindowTest, ClosingEndsTheEventLoopWithStatusZero)
{
    QTimer::singleShot(0, window_, [this] { window_->close(); });
    const EventLoopRun run = runEventLoop();
    EXPECT_FALSE(run.timedOut) << "closing the window did not end the event loop";
    EXPECT_EQ(run.status, 0);
    EXPECT_FALSE(window_->isVisible());
}

TEST_F(MainWindowTest, ColourRolesAreDistinctLightColours)
{
    const QColor face = colourOf(ColourRole::TaskFace);
    const QColor caption = colourOf(ColourRole::AnswerFace);
    const QColor white = colourOf(ColourRole::Background);
    const QColor red = colourOf(ColourRole::Wrong);
    EXPECT_EQ(red, QColor(255, 0, 0));
    EXPECT_EQ(white, QColor(255, 255, 255));
    EXPECT_EQ(colourOf(ColourRole::Heading), QColor(128, 0, 0));
    for (const QColor& c : {face, caption}) {
        EXPECT_NE(c, white);
        EXPECT_NE(c, red);
        EXPECT_GT(c.lightness(), 150);
    }
    EXPECT_NE(face, caption);
}

}  // namespace
