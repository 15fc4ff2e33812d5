#include "screen_reader/screen_reader_layer.h"

#include "controls/board_cell_widget.h"
#include "controls/board_frame.h"
#include "controls/counter_panel.h"
#include "controls/help_panel.h"
#include "controls/score_column.h"
#include "main_window/drill.h"
#include "main_window/event_watchers.h"
#include "main_window/main_window.h"
#include "screen_reader/accessible_drills.h"
#include "screen_reader/press_echo_guard.h"
#include "screen_reader/screen_reader_mode.h"
#include "screen_reader/spoken_results.h"
#include "screen_reader/spoken_words.h"

#include <QAccessible>
#include <QApplication>
#include <QPointer>
#include <QStyleHints>

#include <array>
#include <vector>

namespace {

void notify(AccessibleNotices& notices, QObject* object, QAccessible::Event type)
{
    if (!notices.listened())
        return;
    QAccessibleEvent event(object, type);
    notices.send(event);
}

// The help panel and everything in it, then the cells it covers, reported shown or hidden with
// the panel: a screen reader keeps what it has learnt of each object's state until told.
class HelpPanelVisibility : public QObject {
public:
    HelpPanelVisibility(HelpPanel& panel, BoardFrame& board,
                        std::shared_ptr<AccessibleNotices> notices)
        : QObject(&panel), panel_(panel), board_(board), notices_(std::move(notices))
    {
        connect(&panel_, &HelpPanel::shownChanged, this, &HelpPanelVisibility::shownChanged);
    }

private:
    void shownChanged(bool shown)
    {
        const QAccessible::Event panelEvent = shown ? QAccessible::ObjectShow : QAccessible::ObjectHide;
        notify(*notices_, &panel_, panelEvent);
        for (QWidget* part : panel_.parts())
            notify(*notices_, part, panelEvent);

        // Covered now that the panel shows; those covered until now once it hides.
        if (shown) {
            covered_.clear();
            for (const BoardCell& cell : CardSet::cells()) {
                if (board_.widgetFor(cell).isCovered())
                    covered_.push_back(&board_.widgetFor(cell));
            }
        }
        for (BoardCellWidget* cell : covered_)
            notify(*notices_, cell, shown ? QAccessible::ObjectHide : QAccessible::ObjectShow);
        if (!shown)
            covered_.clear();
    }

    HelpPanel& panel_;
    BoardFrame& board_;
    std::shared_ptr<AccessibleNotices> notices_;
    std::vector<BoardCellWidget*> covered_;
};

// The names that change with a press: a cell's (its text gone, red or no longer red) and a
// counter's (its count), read from the game once the window shows the press and compared with
// what was told before. While presses are answered in speech, the change of the cell that has the
// focus (the one just pressed) is told once the focus has moved on: a screen reader presents a
// change of the focused object by itself (Orca 48 does), and the spoken result has told it
// already. Every other change is told at once.
class NameNotices : public QObject {
public:
    NameNotices(const MatchingGame& game, MainWindow& window, const SpokenResults& results,
                std::shared_ptr<AccessibleNotices> notices)
        : QObject(&window), game_(game), window_(window), results_(results),
          notices_(std::move(notices))
    {
        for (const BoardCell& cell : CardSet::cells())
            told_[CardSet::indexOf(cell)] = cellName(game_, cell);
        toldDone_ = game_.doneCount();
        toldErrors_ = game_.errorCount();
        connect(qApp, &QApplication::focusChanged, this, &NameNotices::focusChanged);
    }

    void pressed()
    {
        // Nothing is told while no one listens; the names told stay as they were, so that the
        // first press heard tells every change since.
        if (!notices_->listened())
            return;
        for (const BoardCell& cell : CardSet::cells()) {
            QString name = cellName(game_, cell);
            QString& told = told_[CardSet::indexOf(cell)];
            if (name == told)
                continue;
            told = std::move(name);
            changed(&window_.board()->widgetFor(cell));
        }
        if (game_.doneCount() != toldDone_) {
            toldDone_ = game_.doneCount();
            notify(*notices_, window_.scoreColumn()->donePanel(), QAccessible::NameChanged);
        }
        if (game_.errorCount() != toldErrors_) {
            toldErrors_ = game_.errorCount();
            notify(*notices_, window_.scoreColumn()->errorPanel(), QAccessible::NameChanged);
        }
    }

private:
    void changed(BoardCellWidget* cell)
    {
        if (results_.isOn() && cell->hasFocus()) {
            held_ = cell;
            return;
        }
        notify(*notices_, cell, QAccessible::NameChanged);
    }

    void focusChanged(QWidget* old, QWidget*)
    {
        if (held_ == nullptr || old != held_)
            return;
        // After the new focus has been told (Qt tells it once this signal is done), so that the
        // cell is no longer what the screen reader presents.
        QMetaObject::invokeMethod(
            this,
            [this, cell = held_] {
                if (cell)
                    notify(*notices_, cell, QAccessible::NameChanged);
            },
            Qt::QueuedConnection);
        held_ = nullptr;
    }

    const MatchingGame& game_;
    const MainWindow& window_;
    const SpokenResults& results_;
    std::shared_ptr<AccessibleNotices> notices_;
    std::array<QString, CardSet::kCellCount> told_;  // in card-set order
    std::int32_t toldDone_ = 0;
    std::int32_t toldErrors_ = 0;
    QPointer<BoardCellWidget> held_;
};

// The chosen task is the selected cell: told as it becomes so and as it stops being so (matched,
// another task chosen, the game started again).
class ChosenTaskNotices : public QObject {
public:
    ChosenTaskNotices(const Drill& drill, MainWindow& window,
                      std::shared_ptr<AccessibleNotices> notices)
        : QObject(&window), game_(drill.game()), window_(window), notices_(std::move(notices))
    {
        connect(&drill, &Drill::pressed, this, &ChosenTaskNotices::pressed);
    }

private:
    void pressed()
    {
        // Selected while it waits for its answer: chosen and not yet solved.
        const BoardCell* chosen = game_.chosenTask();
        if (chosen != nullptr && game_.isSolved(*chosen))
            chosen = nullptr;
        if (chosen == told_)
            return;
        for (const BoardCell* cell : {told_, chosen}) {
            if (cell == nullptr || !notices_->listened())
                continue;
            QAccessible::State changed;
            changed.selected = true;
            QAccessibleStateChangeEvent event(&window_.board()->widgetFor(*cell), changed);
            notices_->send(event);
        }
        told_ = chosen;
    }

    const MatchingGame& game_;
    MainWindow& window_;
    std::shared_ptr<AccessibleNotices> notices_;
    const BoardCell* told_ = nullptr;
};

}  // namespace

ScreenReaderMode& attachScreenReaderLayer(const Drill& drill, MainWindow& window,
                                          EventWatchers& watchers,
                                          std::shared_ptr<const Clock> clock,
                                          const std::shared_ptr<AccessibleNotices>& notices)
{
    // All owned by the window: they and their connections end with it.
    auto* guard = new PressEchoGuard(window, std::move(clock), [] {
        return std::chrono::milliseconds(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    });
    watchers.add(*guard);
    AccessibleDrills::add({&drill, &window, guard});
    // Before the spoken results: the choice is told as a state before the result is said.
    new ChosenTaskNotices(drill, window, notices);
    auto* results = new SpokenResults(drill.game(), window, notices);
    auto* names = new NameNotices(drill.game(), window, *results, notices);
    // Once the window shows a press: first what changed, then what it did, in speech; then the
    // guard hears of the press, whatever made it, its echo timed from when it has been told.
    QObject::connect(&drill, &Drill::pressed, results,
                     [names, results, guard, &window](const PressReport& report) {
                         names->pressed();
                         results->answer(report);
                         if (report.cell != nullptr)
                             guard->cellPressed(window.board()->widgetFor(*report.cell));
                     });
    new HelpPanelVisibility(*window.helpPanel(), *window.board(), notices);
    return *new ScreenReaderMode(*results, &window);
}
