// Every watcher sees every event with the program as it was before the event, whatever order the
// watchers came in and whether or not another takes it: what a watcher does runs only once the
// event has gone its way.
#include "main_window/event_watchers.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A watcher that notes, for each event of its own kind on the watched widget, what the shared
// state was when it saw the event; it may take the event, and it may change the state as its
// action.
class NotingWatcher : public EventWatcher {
public:
    NotingWatcher(QObject* parent, const QWidget& widget, int& state, bool takes, bool acts)
        : EventWatcher(parent), widget_(widget), state_(state), takes_(takes), acts_(acts)
    {
    }

    Verdict watchEvent(QObject* watched, QEvent* event) override
    {
        if (watched != &widget_ || event->type() != QEvent::User)
            return {};
        seen.push_back(state_);
        if (!acts_)
            return {takes_, {}};
        return {takes_, [this] { ++state_; }};
    }

    std::vector<int> seen;

private:
    const QWidget& widget_;
    int& state_;
    bool takes_;
    bool acts_;
};

// The receiver, to tell whether a taken event went on.
class Receiver : public QWidget {
public:
    int received = 0;

protected:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::User)
            ++received;
        return QWidget::event(event);
    }
};

class EventWatchersTest : public ::testing::TestWithParam<bool> {};

TEST_P(EventWatchersTest, EachSeesTheEventBeforeAnyActsInEitherOrder)
{
    const bool acterFirst = GetParam();
    Receiver receiver;
    int state = 0;
    EventWatchers watchers;
    // One takes the event and acts on it; the other only watches.
    NotingWatcher acter(&watchers, receiver, state, true, true);
    NotingWatcher onlooker(&watchers, receiver, state, false, false);
    watchers.add(acterFirst ? acter : onlooker);
    watchers.add(acterFirst ? onlooker : acter);

    QEvent first(QEvent::User);
    QCoreApplication::sendEvent(&receiver, &first);
    // Both saw it as it was, the taken event went no further, and nothing has acted yet.
    EXPECT_EQ(acter.seen, std::vector<int>{0});
    EXPECT_EQ(onlooker.seen, std::vector<int>{0});
    EXPECT_EQ(receiver.received, 0);
    EXPECT_EQ(state, 0);
    // Once the event has gone its way, the action has run; the next event finds its result.
    QCoreApplication::processEvents();
    EXPECT_EQ(state, 1);
    QEvent second(QEvent::User);
    QCoreApplication::sendEvent(&receiver, &second);
    EXPECT_EQ(onlooker.seen, (std::vector<int>{0, 1}));
    EXPECT_EQ(acter.seen, (std::vector<int>{0, 1}));
    QCoreApplication::processEvents();
    EXPECT_EQ(state, 2);
}

// A watcher that is gone by the time its action would run does not act.
TEST(EventWatcherLifetime, TheActionOfAWatcherThatHasGoneDoesNotRun)
{
    Receiver receiver;
    int state = 0;
    EventWatchers watchers;
    auto* acter = new NotingWatcher(&watchers, receiver, state, false, true);
    watchers.add(*acter);
    QEvent event(QEvent::User);
    QCoreApplication::sendEvent(&receiver, &event);
    delete acter;
    QCoreApplication::processEvents();
    EXPECT_EQ(state, 0);
    EXPECT_EQ(receiver.received, 1);
}

INSTANTIATE_TEST_SUITE_P(Orders, EventWatchersTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "acter_first" : "onlooker_first"; });

}  // namespace
