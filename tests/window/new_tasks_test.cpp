// Fresh tasks on the board: what the dealer deals is what the window shows, each text in the middle
// of its cell, the pairs play by their quotients, and "Повторить" brings the next set.
#include "window_fixture.h"

#include "exercise/task_dealer.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class NewTasksTest : public WindowTest {
protected:
    void SetUp() override
    {
        StartOptions options;
        options.newTasks = StartOptions::NewTasks{TaskLevel::OneDecimal, 17};
        openWindow(options);
    }

    // The sets the window must show, dealt apart from it by a dealer of the same level and seed.
    TaskDealer expected_{TaskLevel::OneDecimal, 17};

    // The answer cell that shows the text.
    BoardCellWidget* answerShowing(const std::string& text) const
    {
        for (const BoardCell* cell : CardSet::inReadingOrder(CellRole::Answer)) {
            if (widgetFor(*cell)->label()->text().toStdString() == text)
                return widgetFor(*cell);
        }
        return nullptr;
    }

    void expectShows(const TaskSet& set) const
    {
        const auto tasks = CardSet::inReadingOrder(CellRole::Task);
        const auto answers = CardSet::inReadingOrder(CellRole::Answer);
        for (std::size_t i = 0; i < tasks.size(); ++i) {
            const auto pair = static_cast<std::size_t>(set.answerOrder[i]);
            for (const auto& [cell, text] : {std::pair{tasks[i], set.pairs[i].task},
                                             std::pair{answers[i], set.pairs[pair].answer}}) {
                SCOPED_TRACE(std::string(CardLookup::nameOf(*cell)) + " \"" + text + "\"");
                const TextLabel* label = widgetFor(*cell)->label();
                EXPECT_EQ(label->text().toStdString(), text);
                EXPECT_EQ(name(widgetFor(*cell)), text);
                // In the middle of the cell, as wide as it reads.
                const QRect where = label->geometry();
                EXPECT_EQ(where.width(), label->fontMetrics().horizontalAdvance(label->text()));
                EXPECT_LE(std::abs(where.left() - (Layout::kCellWidth - where.right() - 1)), 1);
                EXPECT_EQ(where.top(), Layout::kCellLabelTop);
            }
        }
    }
};

TEST_F(NewTasksTest, ShowsTheDealtSetAndPlaysItByItsQuotients)
{
    const TaskSet first = expected_.next();
    expectShows(first);
    // The first task and the answer cell that shows its quotient: a match.
    BoardCellWidget* task = widgetFor(*CardSet::inReadingOrder(CellRole::Task)[0]);
    BoardCellWidget* answer = answerShowing(first.pairs[0].answer);
    ASSERT_NE(answer, nullptr);
    click(textOf(task));
    click(textOf(answer));
    EXPECT_EQ(doneText(), "1");
    EXPECT_TRUE(game().isSolved(task->cell()));
    EXPECT_TRUE(game().isSolved(answer->cell()));
    // Any other answer is a miss.
    BoardCellWidget* other = answerShowing(first.pairs[1].answer);
    ASSERT_NE(other, nullptr);
    click(textOf(other));
    EXPECT_EQ(errorText(), "1");

    // "Повторить": the next set, nothing solved, nothing counted.
    click(window_->scoreColumn()->repeatButton());
    const TaskSet second = expected_.next();
    ASSERT_NE(second, first);
    expectShows(second);
    EXPECT_EQ(doneText(), "0");
    EXPECT_EQ(errorText(), "0");
    EXPECT_FALSE(game().isSolved(task->cell()));
}

}  // namespace
