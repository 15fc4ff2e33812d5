#include "spoken_results.h"

#include "accessibility.h"
#include "board_cell.h"
#include "board_frame.h"
#include "counter_panel.h"
#include "main_window.h"
#include "score_column.h"
#include "text_label.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QPushButton>

namespace {

// How a screen reader names the widget: the counters as "выполнено: 2", a cell by its text.
QString AccessibleName(QWidget* widget)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    return iface ? iface->text(QAccessible::Name) : QString();
}

}  // namespace

SpokenResults::SpokenResults(MainWindow& window)
    : QObject(&window),
      window_(window),
      done_(window.game().DoneCount()),
      errors_(window.game().ErrorCount())
{
    // Connected after the window's own handlers, so the game has played the press by then.
    connect(window_.board(), &BoardFrame::cellClicked, this, [this](const BoardCell& cell) {
        const int done = window_.game().DoneCount();
        const int errors = window_.game().ErrorCount();
        if (cell.role == CellRole::Task)
            Say(Chosen(AccessibleName(&window_.board()->widgetFor(cell))));
        else if (done != done_)
            Say(Right());
        else if (errors != errors_)
            Say(Wrong());
        done_ = done;
        errors_ = errors;
    });
    connect(window_.scoreColumn()->repeatButton(), &QPushButton::clicked, this, [this] {
        done_ = window_.game().DoneCount();
        errors_ = window_.game().ErrorCount();
        Say(Restarted());
    });
}

QString SpokenResults::DoneText() const
{
    return AccessibleName(window_.findChild<CounterPanel*>(QStringLiteral("Panel1")));
}

QString SpokenResults::ErrorText() const
{
    return AccessibleName(window_.findChild<CounterPanel*>(QStringLiteral("Panel2")));
}

QString SpokenResults::Chosen(const QString& taskName)
{
    return QStringLiteral("выбрано: ") + taskName;
}

QString SpokenResults::Right() const { return QStringLiteral("верно. ") + DoneText(); }

QString SpokenResults::Wrong() const
{
    return QString::fromUtf8(AccessibleText::kWrong) + QStringLiteral(". ") + ErrorText();
}

QString SpokenResults::Restarted() const
{
    return QStringLiteral("начато заново. ") + DoneText() + QStringLiteral(", ") + ErrorText();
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
