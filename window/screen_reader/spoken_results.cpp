#include "screen_reader/spoken_results.h"

#include "controls/board_cell_widget.h"
#include "controls/board_frame.h"
#include "layout/window_layout.h"
#include "main/main_window.h"
#include "screen_reader/accessible_interfaces.h"

#include <QAccessible>
#include <QAccessibleInterface>

#include <cstdint>

namespace {

// How a screen reader names the cell: by its text, "решено" once solved.
QString AccessibleName(QWidget* widget)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    return iface ? iface->text(QAccessible::Name) : QString();
}

// A count as its counter reads to a screen reader: the label of its box and the number,
// "выполнено: 2".
QString Counted(const char* label, std::int32_t count)
{
    return QString::fromUtf8(label) + QStringLiteral(": ") + QString::number(count);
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
        Say(QStringLiteral("верно. ") + DoneText(report));
        break;
    case PressOutcome::WrongAnswer:
        Say(QString::fromUtf8(AccessibleText::kWrong) + QStringLiteral(". ") + ErrorText(report));
        break;
    case PressOutcome::Restarted:
        Say(QStringLiteral("начато заново. ") + DoneText(report) + QStringLiteral(", ") +
            ErrorText(report));
        break;
    case PressOutcome::NoEffect:
        break;
    }
}

QString SpokenResults::DoneText(const PressReport& report)
{
    return Counted(Layout::kDoneLabelText, report.doneCount);
}

QString SpokenResults::ErrorText(const PressReport& report)
{
    return Counted(Layout::kErrorLabelText, report.errorCount);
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
