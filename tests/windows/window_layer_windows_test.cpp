// The drill's window on top of the others on Windows, and put there again when another program
// takes that away.
#include "app/drill_window.h"

#include <QTest>
#include <gtest/gtest.h>

#include <windows.h>

#include <memory>

namespace {

bool isTopmost(HWND window) { return (GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0; }

// What a program does to put a window among the ordinary ones again.
void takeTopmostAway(HWND window)
{
    SetWindowPos(window, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

// Far longer than the window takes to answer, which is a few tens of milliseconds.
constexpr int kAnswerMs = 5000;

class WindowOnTopTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_));
        native_ = reinterpret_cast<HWND>(window_->winId());
    }

    bool comesBackOnTop() const
    {
        return QTest::qWaitFor([this] { return isTopmost(native_); }, kAnswerMs);
    }

    OpenDrill open_ = openDrillWindow();
    MainWindow* window_ = open_.window.get();
    HWND native_ = nullptr;
};

}  // namespace

TEST_F(WindowOnTopTest, OpensOnTopThroughWindowsOwnFlag) { EXPECT_TRUE(isTopmost(native_)); }

TEST_F(WindowOnTopTest, PutOnTopAgainEachTimeItIsTakenAway)
{
    for (int round = 1; round <= 3; ++round) {
        ASSERT_TRUE(isTopmost(native_)) << "before round " << round;
        takeTopmostAway(native_);
        ASSERT_FALSE(isTopmost(native_)) << "taken away in round " << round;
        EXPECT_TRUE(comesBackOnTop()) << "round " << round;
    }
}

TEST_F(WindowOnTopTest, PutOnTopAgainAfterBeingMinimisedAndRestored)
{
    window_->showMinimized();
    ASSERT_TRUE(QTest::qWaitFor([this] { return IsIconic(native_) != 0; }, kAnswerMs));
    takeTopmostAway(native_);
    window_->showNormal();
    ASSERT_TRUE(QTest::qWaitFor([this] { return IsIconic(native_) == 0; }, kAnswerMs));
    EXPECT_TRUE(comesBackOnTop());
}
