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
        OpenWindow(options);
    }

    // The sets the window must show, dealt apart from it by a dealer of the same level and seed.
    TaskDealer expected{TaskLevel::OneDecimal, 17};

    // The answer cell that shows the text.
    BoardCellWidget* AnswerShowing(const std::string& text) const
    {
        for (const BoardCell* cell : CardSet::InReadingOrder(CellRole::Answer)) {
            if (Cell(*cell)->label()->text().toStdString() == text)
                return Cell(*cell);
        }
        return nullptr;
    }

    void ExpectShows(const TaskSet& set) const
    {
        const auto tasks = CardSet::InReadingOrder(CellRole::Task);
        const auto answers = CardSet::InReadingOrder(CellRole::Answer);
        for (std::size_t i = 0; i < tasks.size(); ++i) {
            const auto pair = static_cast<std::size_t>(set.answerOrder[i]);
            for (const auto& [cell, text] : {std::pair{tasks[i], set.pairs[i].task},
                                             std::pair{answers[i], set.pairs[pair].answer}}) {
                SCOPED_TRACE(std::string(CardLookup::NameOf(*cell)) + " \"" + text + "\"");
                const TextLabel* label = Cell(*cell)->label();
                EXPECT_EQ(label->text().toStdString(), text);
                EXPECT_EQ(Name(Cell(*cell)), text);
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
    const TaskSet first = expected.next();
    ExpectShows(first);
    // The first task and the answer cell that shows its quotient: a match.
    BoardCellWidget* task = Cell(*CardSet::InReadingOrder(CellRole::Task)[0]);
    BoardCellWidget* answer = AnswerShowing(first.pairs[0].answer);
    ASSERT_NE(answer, nullptr);
    Click(TextOf(task));
    Click(TextOf(answer));
    EXPECT_EQ(DoneText(), "1");
    EXPECT_TRUE(Game().isSolved(task->cell()));
    EXPECT_TRUE(Game().isSolved(answer->cell()));
    // Any other answer is a miss.
    BoardCellWidget* other = AnswerShowing(first.pairs[1].answer);
    ASSERT_NE(other, nullptr);
    Click(TextOf(other));
    EXPECT_EQ(ErrorText(), "1");

    // "Повторить": the next set, nothing solved, nothing counted.
    Click(window->scoreColumn()->repeatButton());
    const TaskSet second = expected.next();
    ASSERT_NE(second, first);
    ExpectShows(second);
    EXPECT_EQ(DoneText(), "0");
    EXPECT_EQ(ErrorText(), "0");
    EXPECT_FALSE(Game().isSolved(task->cell()));
}

}  // namespace
