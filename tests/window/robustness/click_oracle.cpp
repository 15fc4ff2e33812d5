/*
 * Works out from the window's raw mouse events which controls were clicked, to hold against what
 * the board reported. A left press remembers the control under it, a release over that control
 * records a click, and takeClicks() hands over the list for compareClicks().
 */
#include "click_oracle.h"

#include "card_lookup.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWindow>

ClickOracle::ClickOracle(const WindowProbe& probe) : probe_(probe)
{
    // On the application, so that the window's events are seen before the widgets get theirs.
    QCoreApplication::instance()->installEventFilter(this);
}

std::vector<ClickOracle::Click> ClickOracle::takeClicks()
{
    std::vector<Click> clicks;
    clicks.swap(clicks_);
    return clicks;
}

bool ClickOracle::eventFilter(QObject* watched, QEvent* event)
{
    // The application filter also sees the events passed on to widgets; taking the window's alone
    // counts each mouse action once.
    if (probe_.window.isNull() || watched != probe_.window->windowHandle())
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        ++windowEvents_;
        mouse(*static_cast<QMouseEvent*>(event));
        break;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        ++windowEvents_;
        break;
    default:
        break;
    }
    return false;
}

void ClickOracle::mouse(const QMouseEvent& event)
{
    if (event.button() != Qt::LeftButton)
        return;
    const QPoint at = event.position().toPoint();
    // Left is masked out because buttons() includes it on its press but not on its release.
    const bool otherButtons = (event.buttons() & ~Qt::MouseButtons(Qt::LeftButton)) != 0;
    switch (event.type()) {
    case QEvent::MouseButtonPress:
        pressedOn_ = probe_.clickControlAt(at);
        otherButtonAtPress_ = otherButtons;
        break;
    case QEvent::MouseButtonDblClick:
        // The press just before was the second of a double click: no click starts with it.
        pressedOn_ = nullptr;
        break;
    case QEvent::MouseButtonRelease:
        // A click made with another button held at the press or the release is recorded as not
        // required.
        if (!pressedOn_.isNull() && over(pressedOn_, at))
            clicks_.push_back({probe_.cellOfControl(pressedOn_),
                               !otherButtonAtPress_ && !otherButtons});
        pressedOn_ = nullptr;
        break;
    default:
        break;
    }
}

bool ClickOracle::over(const QWidget* control, QPoint windowPos) const
{
    // A text inside a cell counts as the cell.
    const QWidget* under = probe_.window->childAt(windowPos);
    return under != nullptr && (under == control || control->isAncestorOf(under));
}

std::optional<std::string> compareClicks(const std::vector<ClickOracle::Click>& made,
                                         const std::vector<const BoardCell*>& reported)
{
    const auto name = [](const BoardCell* cell) { return std::string(CardLookup::nameOf(*cell)); };
    std::size_t next = 0;
    for (const ClickOracle::Click& click : made) {
        // Both lists are walked in order. With A (not required) and B made and only B reported, A
        // is skipped and B matches; were A required, the result would name A and the reported B.
        if (next < reported.size() && reported[next] == click.cell) {
            ++next;
            continue;
        }
        if (click.required)
            return "the pupil clicked " + name(click.cell) + " but the board reported " +
                   (next < reported.size() ? "a click on " + name(reported[next]) : "no click");
    }
    // Reports left over match no click made after the last match.
    if (next < reported.size())
        return "the board reported a click on " + name(reported[next]) +
               " that the pupil did not make";
    return std::nullopt;
}
