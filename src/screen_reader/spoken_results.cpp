#include "screen_reader/spoken_results.h"

#include "controls/board_cell_widget.h"
#include "controls/board_frame.h"
#include "main_window/main_window.h"
#include "screen_reader/spoken_words.h"

#include <QAccessible>
#include <QAccessibleInterface>

namespace {

// How a screen reader names the cell: as its interface does.
QString AccessibleName(QWidget* widget)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    return iface ? iface->text(QAccessible::Name) : QString();
}

}  // namespace

SpokenResults::SpokenResults(MainWindow& window, std::shared_ptr<AccessibleNotices> notices)
    : QObject(&window), window_(window), notices_(std::move(notices))
{
}

void SpokenResults::answer(const PressReport& report)
{
    if (!on_)
        return;
    const QString chosen = report.outcome == PressOutcome::TaskChosen
                               ? AccessibleName(&window_.board()->widgetFor(*report.cell))
                               : QString();
    const QString message = PressAnswer(report, chosen);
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
