#include "screen_reader/spoken_results.h"

#include "controls/board_cell_widget.h"
#include "controls/board_frame.h"
#include "controls/counter_panel.h"
#include "controls/score_column.h"
#include "main_window.h"
#include "screen_reader/accessible_interfaces.h"

#include <QAccessible>
#include <QAccessibleInterface>

namespace {

// How a screen reader names the widget: the counters as "выполнено: 2", a cell by its text.
QString AccessibleName(QWidget* widget)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    return iface ? iface->text(QAccessible::Name) : QString();
}

}  // namespace

SpokenResults::SpokenResults(MainWindow& window) : QObject(&window), window_(window)
{
    connect(&window_, &MainWindow::pressed, this, &SpokenResults::Answer);
}

void SpokenResults::Answer(const PressReport& report)
{
    switch (report.outcome) {
    case PressOutcome::TaskChosen:
        Say(QStringLiteral("выбрано: ") +
            AccessibleName(&window_.board()->widgetFor(*report.cell)));
        break;
    case PressOutcome::RightAnswer:
        Say(QStringLiteral("верно. ") + DoneText());
        break;
    case PressOutcome::WrongAnswer:
        Say(QString::fromUtf8(AccessibleText::kWrong) + QStringLiteral(". ") + ErrorText());
        break;
    case PressOutcome::Restarted:
        Say(QStringLiteral("начато заново. ") + DoneText() + QStringLiteral(", ") + ErrorText());
        break;
    case PressOutcome::NoEffect:
        break;
    }
}

QString SpokenResults::DoneText() const
{
    return AccessibleName(window_.scoreColumn()->donePanel());
}

QString SpokenResults::ErrorText() const
{
    return AccessibleName(window_.scoreColumn()->errorPanel());
}

void SpokenResults::setOn(bool on)
{
    on_ = on;
    // There from then on, so that a screen reader meets it before the first message.
    if (on_ && announcer_ == nullptr)
        announcer_ = new Announcer(window_);
}

void SpokenResults::Say(const QString& message)
{
    if (on_)
        announcer_->say(message);
}
