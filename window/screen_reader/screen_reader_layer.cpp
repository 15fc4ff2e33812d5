#include "screen_reader/screen_reader_layer.h"

#include "controls/board_cell_widget.h"
#include "controls/board_frame.h"
#include "controls/counter_panel.h"
#include "controls/help_panel.h"
#include "controls/score_column.h"
#include "exercise/waiting_task.h"
#include "main/main_window.h"
#include "screen_reader/accessible_interfaces.h"
#include "screen_reader/accessible_notice.h"
#include "play/keyboard_play.h"
#include "screen_reader/press_echo_guard.h"
#include "screen_reader/screen_reader_mode.h"
#include "screen_reader/spoken_results.h"

#include <QAccessible>
#include <QApplication>
#include <QPointer>

#include <vector>

namespace {

void Notify(QObject* object, QAccessible::Event type)
{
    if (!AccessibleNoticesListened())
        return;
    QAccessibleEvent event(object, type);
    SendAccessibleNotice(event);
}

// The help panel and everything in it, then the cells it covers, reported shown or hidden with
// the panel: a screen reader keeps what it has learnt of each object's state until told.
class HelpPanelVisibility : public QObject {
public:
    HelpPanelVisibility(HelpPanel& panel, BoardFrame& board)
        : QObject(&panel), panel_(panel), board_(board)
    {
        connect(&panel_, &HelpPanel::shownChanged, this, &HelpPanelVisibility::ShownChanged);
    }

private:
    void ShownChanged(bool shown)
    {
        const QAccessible::Event panelEvent = shown ? QAccessible::ObjectShow : QAccessible::ObjectHide;
        Notify(&panel_, panelEvent);
        for (QWidget* child : panel_.findChildren<QWidget*>())
            Notify(child, panelEvent);

        // Covered now that the panel shows; those covered until now once it hides.
        if (shown) {
            covered_.clear();
            for (const BoardCell& cell : CardSet::Cells()) {
                if (board_.widgetFor(cell).isCovered())
                    covered_.push_back(&board_.widgetFor(cell));
            }
        }
        for (BoardCellWidget* cell : covered_)
            Notify(cell, shown ? QAccessible::ObjectHide : QAccessible::ObjectShow);
        if (!shown)
            covered_.clear();
    }

    HelpPanel& panel_;
    BoardFrame& board_;
    std::vector<BoardCellWidget*> covered_;
};

// A cell's name changes with its text and when it turns red or back. While presses are answered
// in speech, the change of the cell that has the focus (the one just pressed) is told once the
// focus has moved on: a screen reader presents a change of the focused object by itself (Orca 48
// does), and the spoken result has told it already. Every other change is told at once.
class CellNameNotices : public QObject {
public:
    CellNameNotices(const SpokenResults& results, QObject* parent)
        : QObject(parent), results_(results)
    {
        connect(qApp, &QApplication::focusChanged, this, &CellNameNotices::FocusChanged);
    }

    void changed(BoardCellWidget* cell)
    {
        if (results_.isOn() && cell->hasFocus()) {
            held_ = cell;
            return;
        }
        Notify(cell, QAccessible::NameChanged);
    }

private:
    void FocusChanged(QWidget* old, QWidget*)
    {
        if (held_ == nullptr || old != held_)
            return;
        // After the new focus has been told, so that the cell is no longer what the screen
        // reader presents.
        QMetaObject::invokeMethod(
            this,
            [cell = held_] {
                if (cell)
                    Notify(cell, QAccessible::NameChanged);
            },
            Qt::QueuedConnection);
        held_ = nullptr;
    }

    const SpokenResults& results_;
    QPointer<BoardCellWidget> held_;
};

// The chosen task is the selected cell: told as it becomes so and as it stops being so (matched,
// another task chosen, the game started again).
class ChosenTaskNotices : public QObject {
public:
    explicit ChosenTaskNotices(MainWindow& window) : QObject(&window), window_(window)
    {
        connect(&window_, &MainWindow::pressed, this, &ChosenTaskNotices::Pressed);
    }

private:
    void Pressed()
    {
        const BoardCell* chosen = WaitingTask(window_.game());
        if (chosen == told_)
            return;
        for (const BoardCell* cell : {told_, chosen}) {
            if (cell == nullptr || !AccessibleNoticesListened())
                continue;
            QAccessible::State changed;
            changed.selected = true;
            QAccessibleStateChangeEvent event(&window_.board()->widgetFor(*cell), changed);
            SendAccessibleNotice(event);
        }
        told_ = chosen;
    }

    MainWindow& window_;
    const BoardCell* told_ = nullptr;
};

}  // namespace

KeyboardPlay& AttachScreenReaderLayer(MainWindow& window)
{
    // All owned by the window: they and their connections end with it.
    auto* guard = new PressEchoGuard(&window);
    // Before the spoken results: the choice is told as a state before the result is said.
    new ChosenTaskNotices(window);
    auto* results = new SpokenResults(window);
    auto* names = new CellNameNotices(*results, &window);
    for (const BoardCell& cell : CardSet::Cells()) {
        BoardCellWidget* widget = &window.board()->widgetFor(cell);
        QObject::connect(widget, &BoardCellWidget::captionChanged, names,
                         [names, widget] { names->changed(widget); });
        // Red is the one colour that a screen reader is told of (in the cell's name).
        QObject::connect(widget, &BoardCellWidget::colourChanged, names,
                         [names, widget](ColourRole previous) {
                             if ((previous == ColourRole::clRed) !=
                                 (widget->colour() == ColourRole::clRed))
                                 names->changed(widget);
                         });
        QObject::connect(widget, &BoardCellWidget::clicked, guard,
                         [guard, widget] { guard->cellClicked(*widget); });
    }
    // A counter's name carries its count.
    for (CounterPanel* panel :
         {window.scoreColumn()->donePanel(), window.scoreColumn()->errorPanel()}) {
        QObject::connect(panel, &CounterPanel::textChanged, guard,
                         [panel] { Notify(panel, QAccessible::NameChanged); });
    }
    PressCellActionsThrough(*guard);
    new HelpPanelVisibility(*window.helpPanel(), *window.board());

    auto* keyboard = new KeyboardPlay(window);
    new ScreenReaderMode(*keyboard, *results, &window);
    return *keyboard;
}
