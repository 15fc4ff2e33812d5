/*
 * Turns each press report into at most one spoken message: the words come from pressAnswer and go
 * out through an announcer that exists once speech has first been switched on.
 */
#include "screen_reader/spoken_results.h"

#include "exercise/matching_game.h"
#include "screen_reader/spoken_words.h"

#include <QWidget>

SpokenResults::SpokenResults(const MatchingGame& game, QWidget& window,
                             std::shared_ptr<AccessibleNotices> notices)
    : QObject(&window), game_(game), window_(window), notices_(std::move(notices))
{
}

void SpokenResults::answer(const PressReport& report)
{
    if (!on_)
        return;
    // Only a chosen task is spoken by name, so the report's cell is read for that outcome alone.
    const QString chosen =
        report.outcome == PressOutcome::TaskChosen ? cellName(game_, *report.cell) : QString();
    const QString message = pressAnswer(report, chosen);
    if (!message.isEmpty())
        announcer_->say(message);
}

void SpokenResults::setOn(bool on)
{
    on_ = on;
    // There from then on, so that a screen reader meets it before the first message.
    if (on_ && announcer_ == nullptr)
        announcer_ = new Announcer(window_, notices_);
}
