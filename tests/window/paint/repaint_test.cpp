// A click repaints only what it changed: the cells whose colour or text changed, the counter that
// changed, and the button that was pressed. Counted in paint events per widget.
#include "card_lookup.h"
#include "layout/window_layout.h"
#include "controls/board_cell_widget.h"
#include "controls/board_frame.h"
#include "controls/score_column.h"
#include "exercise/card_set.h"
#include "main_window/drill.h"
#include "main_window/main_window.h"
#include "paint_counter.h"

#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <ostream>
#include <vector>

using Counts = std::map<QString, int>;

// Readable failures: the widgets by name.
void PrintTo(const Counts& counts, std::ostream* os)
{
    *os << '{';
    for (const auto& [name, count] : counts)
        *os << ' ' << name.toStdString() << '=' << count;
    *os << " }";
}

namespace {

class Board {
public:
    Board()
    {
        window_.show();
        exposed_ = QTest::qWaitForWindowExposed(&window_);
        QCoreApplication::processEvents();
    }

    bool exposed() const { return exposed_; }
    MainWindow& window() { return window_; }

    // Away from the text, where most clicks land; the text is the same control for the game.
    void task(PairTag tag) { clickCell(*CardLookup::taskFor(tag)); }
    void answer(PairTag tag) { clickCell(*CardLookup::answerFor(tag)); }
    void repeat() { clickButton(*window_.scoreColumn()->repeatButton()); }

private:
    void clickCell(const BoardCell& cell)
    {
        click(window_.board()->widgetFor(cell), QPoint(10, 85));
    }
    void clickButton(const QWidget& button) { click(button, button.rect().center()); }
    void click(const QWidget& widget, QPoint local)
    {
        QTest::mouseClick(window_.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          widget.mapTo(&window_, local));
        QCoreApplication::processEvents();
    }

    Drill drill_;
    MainWindow window_{drill_};
    bool exposed_ = false;
};

struct RepaintCase {
    const char* name;
    std::function<void(Board&)> before;  // brings the board into the state to start from
    std::function<void(Board&)> click;   // what is counted
    Counts repainted;                    // every widget that paints, and how often
};

// Pressing "Повторить" with the mouse gives it the focus and presses it down and up: the button
// paints twice (down, then up and focused). The first time, the focus comes from "?", which
// paints once to drop its focus frame.
const Counts kRepeatPressedFirstTime{{Layout::kHelpButton.name, 1}, {Layout::kRepeatButton.name,
    2}};
const Counts kRepeatPressedAgain{{Layout::kRepeatButton.name, 2}};

Counts with(Counts counts, const Counts& more)
{
    counts.insert(more.begin(), more.end());
    return counts;
}

// Cells by tag: task 1 GroupBox58 (text Label32), answer 1 GroupBox76 (Label39), answer 2
// GroupBox75 (Label38), task 2 GroupBox61, answer 3 GroupBox79 (Label42). A cell that changes
// colour repaints its text with it (the text is drawn over the cell's colour); a cell whose text
// is cleared paints alone, its empty text control having no area left to paint.
const std::vector<RepaintCase> kCases{
    {"ChoosingATaskShowsNothing", [](Board&) {}, [](Board& b) { b.task(1); }, {}},
    {"MatchRepaintsBothCellsAndDoneCounter", [](Board& b) { b.task(1); },
     [](Board& b) { b.answer(1); }, {{"GroupBox58", 1}, {"GroupBox76", 1},
                                     {Layout::kDonePanel.name, 1}}},
    {"MatchOfADonePairRepaintsOnlyTheCounter",
     [](Board& b) {
         b.task(1);
         b.answer(1);
         b.task(1);
     },
     [](Board& b) { b.answer(1); }, {{Layout::kDonePanel.name, 1}}},
    {"MissRepaintsTheRedCellItsTextAndErrorCounter", [](Board& b) { b.task(1); },
     [](Board& b) { b.answer(2); }, {{"GroupBox75", 1}, {"Label38", 1}, {Layout::kErrorPanel.name,
         1}}},
    {"MissOnARedCellRepaintsOnlyTheCounter",
     [](Board& b) {
         b.task(1);
         b.answer(2);
     },
     [](Board& b) { b.answer(2); }, {{Layout::kErrorPanel.name, 1}}},
    {"RestartAtStartRepaintsOnlyTheButtons", [](Board&) {}, [](Board& b) { b.repeat(); },
     kRepeatPressedFirstTime},
    {"RestartRepaintsChangedCellsAndCounters",
     [](Board& b) {
         b.task(1);
         b.answer(1);
         b.task(2);
         b.answer(3);
     },
     [](Board& b) { b.repeat(); },
     with(kRepeatPressedFirstTime, {{"GroupBox58", 1},
                                    {"Label32", 1},
                                    {"GroupBox76", 1},
                                    {"Label39", 1},
                                    {"GroupBox79", 1},
                                    {"Label42", 1},
                                    {Layout::kDonePanel.name, 1},
                                    {Layout::kErrorPanel.name, 1}})},
    {"SecondRestartRepaintsOnlyWhatChangedSinceTheFirst",
     [](Board& b) {
         b.repeat();
         b.task(2);
         b.answer(1);
     },
     [](Board& b) { b.repeat(); },
     with(kRepeatPressedAgain, {{"GroupBox76", 1}, {"Label39", 1}, {Layout::kErrorPanel.name, 1}})},
};

void PrintTo(const RepaintCase& c, std::ostream* os) { *os << c.name; }

class RepaintTest : public ::testing::TestWithParam<RepaintCase> {};

TEST_P(RepaintTest, OnlyWhatChangedRepaints)
{
    const RepaintCase& c = GetParam();
    Board board;
    ASSERT_TRUE(board.exposed());
    c.before(board);
    PaintCounter counter(board.window());
    c.click(board);
    EXPECT_EQ(counter.counts(), c.repainted);
}

INSTANTIATE_TEST_SUITE_P(Clicks, RepaintTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
