// A key held down on a focused cell presses it once, however the platform sends the repeats:
// marked or not, in pairs of a release and a press of the same moment or as presses alone. Let
// go and pressed again, it presses again.
#include "window_fixture.h"

#include "case_name.h"

#include <QApplication>
#include <QKeyEvent>
#include <gtest/gtest.h>

namespace {

enum class Repeats {
    MarkedPresses,  // presses marked as repeats (Qt's usual way)
    MarkedPairs,    // a release and a press, both marked
    PressesOnly,    // presses with no release between them (XKB's detectable auto-repeat)
    UnmarkedPairs,  // a release and a press of the same moment, unmarked (X's repeat on a busy
                    // machine)
};

struct HeldCase {
    const char* name;
    Repeats repeats;
    Qt::Key key;
};

void PrintTo(const HeldCase& c, std::ostream* out) { *out << c.name; }

class HeldKeyTest : public WindowTest, public ::testing::WithParamInterface<HeldCase> {
protected:
    void SetUp() override { openWindow(StartOptions{.keyboard = true}); }

    // A key event at the given time in milliseconds, to what has the focus.
    void send(QEvent::Type type, Qt::Key key, quint64 at, bool autoRepeat = false) const
    {
        QKeyEvent event(type, key, Qt::NoModifier,
                        key == Qt::Key_Space ? QStringLiteral(" ") : QStringLiteral("\r"),
                        autoRepeat);
        event.setTimestamp(at);
        QApplication::sendEvent(QApplication::focusWidget(), &event);
    }

    // The key held for two seconds, repeating every 30 ms, then let go.
    void hold(const HeldCase& c, quint64 from) const
    {
        send(QEvent::KeyPress, c.key, from);
        for (quint64 at = from + 500; at < from + 2000; at += 30) {
            switch (c.repeats) {
            case Repeats::MarkedPresses: send(QEvent::KeyPress, c.key, at, true); break;
            case Repeats::MarkedPairs:
                send(QEvent::KeyRelease, c.key, at, true);
                send(QEvent::KeyPress, c.key, at, true);
                break;
            case Repeats::PressesOnly: send(QEvent::KeyPress, c.key, at); break;
            case Repeats::UnmarkedPairs:
                send(QEvent::KeyRelease, c.key, at);
                send(QEvent::KeyPress, c.key, at + 1);
                break;
            }
        }
        send(QEvent::KeyRelease, c.key, from + 2000);
    }
};

TEST_P(HeldKeyTest, PressesOncePerHold)
{
    // No task chosen: each press of an answer is a miss.
    answer(1)->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(answer(1)->hasFocus());
    hold(GetParam(), 1000);
    EXPECT_EQ(game().errorCount(), 1);
    // Let go for a moment, and held again.
    hold(GetParam(), 3200);
    EXPECT_EQ(game().errorCount(), 2);
}

// A key let go while another control has the focus: the first press back on the cell counts.
TEST_F(HeldKeyTest, AKeyLetGoElsewhereIsUpAgain)
{
    answer(1)->setFocus(Qt::OtherFocusReason);
    send(QEvent::KeyPress, Qt::Key_Space, 1000);
    EXPECT_EQ(game().errorCount(), 1);
    window_->scoreColumn()->helpButton()->setFocus(Qt::OtherFocusReason);
    answer(1)->setFocus(Qt::OtherFocusReason);
    send(QEvent::KeyPress, Qt::Key_Space, 3000);
    EXPECT_EQ(game().errorCount(), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Repeats, HeldKeyTest,
    ::testing::Values(HeldCase{"marked_presses", Repeats::MarkedPresses, Qt::Key_Space},
                      HeldCase{"marked_pairs", Repeats::MarkedPairs, Qt::Key_Space},
                      HeldCase{"presses_only", Repeats::PressesOnly, Qt::Key_Space},
                      HeldCase{"unmarked_pairs", Repeats::UnmarkedPairs, Qt::Key_Space},
                      HeldCase{"unmarked_pairs_of_enter", Repeats::UnmarkedPairs, Qt::Key_Return}),
    CaseName());

}  // namespace
