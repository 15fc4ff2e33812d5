// The drill's window on top of the others on Windows, and put there again when another program
// takes that away.
#include "app/drill_window.h"

#include <QTest>
#include <gtest/gtest.h>

#include <windows.h>

#include <memory>

namespace {

bool IsTopmost(HWND window) { return (GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0; }

// What a program does to put a window among the ordinary ones again.
void TakeTopmostAway(HWND window)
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

    bool ComesBackOnTop() const
    {
        return QTest::qWaitFor([this] { return IsTopmost(native_); }, kAnswerMs);
    }

    OpenDrill open_ = OpenDrillWindow();
    MainWindow* window_ = open_.window.get();
    HWND native_ = nullptr;
};

}  // namespace

TEST_F(WindowOnTopTest, OpensOnTopThroughWindowsOwnFlag) { EXPECT_TRUE(IsTopmost(native_)); }

TEST_F(WindowOnTopTest, PutOnTopAgainEachTimeItIsTakenAway)
{
    for (int round = 1; round <= 3; ++round) {
        ASSERT_TRUE(IsTopmost(native_)) << "before round " << round;
        TakeTopmostAway(native_);
        ASSERT_FALSE(IsTopmost(native_)) << "taken away in round " << round;
        EXPECT_TRUE(ComesBackOnTop()) << "round " << round;
    }
}

TEST_F(WindowOnTopTest, PutOnTopAgainAfterBeingMinimisedAndRestored)
{
    window_->showMinimized();
    ASSERT_TRUE(QTest::qWaitFor([this] { return IsIconic(native_) != 0; }, kAnswerMs));
    TakeTopmostAway(native_);
    window_->showNormal();
    ASSERT_TRUE(QTest::qWaitFor([this] { return IsIconic(native_) == 0; }, kAnswerMs));
    EXPECT_TRUE(ComesBackOnTop());
}
