/*
 * Checks the built-in cards from several sides: the arithmetic of their captions, the pairing by
 * tag, the places on the board, the orders in which cells are listed, and the look-ups by name,
 * label and tag. The cells come from CardSet, their control names and label positions from Layout,
 * and CardLookup connects the two. The tests keep no state between them and can run in any order.
 * Expected orders are written out as literal strings, so moving a card on the board means changing
 * them here too.
 */
#include "card_lookup.h"
#include "exercise/card_set.h"
#include "written_division.h"
#include "layout/window_layout.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <utility>

namespace {

// Each answer is the exact quotient of its task, read back from the texts as the board writes
// them (no leading or trailing zeros).
TEST(CardSet, EveryAnswerIsTheExactQuotientOfItsTask)
{
    for (PairTag tag = 1; tag <= CardSet::kPairs; ++tag) {
        SCOPED_TRACE("tag " + std::to_string(tag));
        const BoardCell* task = CardLookup::taskFor(tag);
        const BoardCell* answer = CardLookup::answerFor(tag);
        // Fatal checks, since both pointers are dereferenced below. A failure here ends the whole
        // test, so later tags are not tried.
        ASSERT_NE(task, nullptr);
        ASSERT_NE(answer, nullptr);
        std::string why;
        const auto division = WrittenDivision::readDivision(task->caption, &why);
        // An unreadable caption also ends the test, with the parser's reason as the message; past
        // this point the optional holds a value.
        if (!division)
            FAIL() << why;
        const auto quotient = WrittenDivision::readNumber(answer->caption, &why);
        if (!quotient)
            FAIL() << why;
        EXPECT_EQ(WrittenDivision::isExactQuotient(*division, *quotient), true)
            << task->caption << " is not " << answer->caption;
    }
}

TEST(CardSet, EachTagHasExactlyOneTaskAndOneAnswer)
{
    for (PairTag tag = 1; tag <= CardSet::kPairs; ++tag) {
        int tasks = 0;
        int answers = 0;
        for (const BoardCell& cell : CardSet::cells()) {
            if (cell.tag != tag)
                continue;
            // A comparison adds 0 or 1, so each sum counts the cells of one role that carry this
            // tag.
            tasks += cell.role == CellRole::Task;
            answers += cell.role == CellRole::Answer;
            // A blank carrying a pair's tag would raise neither sum, so it needs a check of its
            // own.
            EXPECT_NE(cell.role, CellRole::Blank) << CardLookup::nameOf(cell);
        }
        EXPECT_EQ(tasks, 1) << "tag " << tag;
        EXPECT_EQ(answers, 1) << "tag " << tag;
        // With one task and one answer for each tag, checking role and tag is enough to show that
        // the look-up returns that very cell.
        EXPECT_EQ(CardLookup::taskFor(tag)->role, CellRole::Task);
        EXPECT_EQ(CardLookup::answerFor(tag)->role, CellRole::Answer);
        EXPECT_EQ(CardLookup::taskFor(tag)->tag, tag);
        EXPECT_EQ(CardLookup::answerFor(tag)->tag, tag);
    }
}

TEST(CardSet, CellsFillTheBoardWithTheTwoStaircases)
{
    // Each set takes a value once; insert() reports false in its second member when the value was
    // already there, which is how duplicates show.
    std::set<std::pair<int, int>> places;
    std::set<std::string_view> names;
    std::set<std::string_view> labels;
    for (const BoardCell& cell : CardSet::cells()) {
        const Layout::CellControl& control = Layout::cellControlAt(cell.row, cell.column);
        SCOPED_TRACE(control.name);
        EXPECT_TRUE(places.insert({cell.row, cell.column}).second) << "place taken twice";
        EXPECT_TRUE(names.insert(control.name).second) << "name taken twice";
        // Cells on the same rising diagonal share this sum. In a 5 x 5 board the sums 0 to 2 cover
        // 1 + 2 + 3 = 6 places for tasks, 6 to 8 another six for answers, and 3 to 5 the 13 blanks
        // between. Row 0, column 2 is still a task; row 1, column 2 is a blank.
        const int diagonal = cell.row + cell.column;
        switch (cell.role) {
        case CellRole::Task: EXPECT_LE(diagonal, 2); break;
        case CellRole::Answer: EXPECT_GE(diagonal, 6); break;
        case CellRole::Blank:
            EXPECT_TRUE(diagonal > 2 && diagonal < 6);
            EXPECT_EQ(cell.tag, 0);
            EXPECT_EQ(control.labelName, nullptr);
            EXPECT_TRUE(cell.caption.empty());
            break;
        }
        if (cell.role != CellRole::Blank) {
            // Must be fatal: the insertion below makes a string_view from this pointer, which is
            // undefined for null.
            ASSERT_NE(control.labelName, nullptr);
            EXPECT_TRUE(labels.insert(control.labelName).second) << "label taken twice";
            EXPECT_FALSE(cell.caption.empty());
            // The text starts inside its 160-pixel cell (the window checks that it ends there).
            EXPECT_GT(control.labelLeft, 0);
            EXPECT_LT(control.labelLeft, 160);
        }
        EXPECT_GE(cell.row, 0);
        EXPECT_LT(cell.row, CardSet::kRows);
        EXPECT_GE(cell.column, 0);
        EXPECT_LT(cell.column, CardSet::kColumns);
    }
    // Twenty-five different places, all within the bounds checked above, leave no place of the
    // board empty.
    EXPECT_EQ(places.size(), 25U);
}

// By place: every place of the 5 x 5 board holds the cell whose row and column it is, and the
// reading order visits each place once, row by row, left to right.
TEST(CardSet, CellsByPlaceInReadingOrder)
{
    // Runs on across the rows, as the inner loop advances it together with the column: row 2,
    // column 3 has index 13.
    std::size_t index = 0;
    for (int row = 0; row < CardSet::kRows; ++row) {
        for (int column = 0; column < CardSet::kColumns; ++column, ++index) {
            const BoardCell& cell = CardSet::at(row, column);
            EXPECT_EQ(cell.row, row);
            EXPECT_EQ(cell.column, column);
            // Addresses are compared, not contents: the reading order must point to the same cell
            // objects that at() returns, and indexOf() must undo the indexing of cells().
            EXPECT_EQ(CardSet::rowByRow()[index], &cell);
            EXPECT_EQ(&CardSet::cells()[CardSet::indexOf(cell)], &cell);
        }
    }
}

// Each staircase in reading order, and the built-in exercise as a task set: the pairs in the
// reading order of their tasks, each answer where the board has it.
TEST(CardSet, StaircasesAndTheBuiltInSet)
{
    std::string tasks;
    for (const BoardCell* cell : CardSet::inReadingOrder(CellRole::Task))
        tasks += std::to_string(cell->tag);
    // Tags have one digit here, so the joined string shows the order without separators.
    EXPECT_EQ(tasks, "123456");
    std::string answers;
    for (const BoardCell* cell : CardSet::inReadingOrder(CellRole::Answer))
        answers += std::to_string(cell->tag);
    EXPECT_EQ(answers, "421365");
    const TaskSet& set = CardSet::builtInTasks();
    for (PairTag tag = 1; tag <= CardSet::kPairs; ++tag) {
        const TaskPair& pair = set.pairs[static_cast<std::size_t>(tag - 1)];
        EXPECT_EQ(pair.task, CardLookup::taskFor(tag)->caption);
        EXPECT_EQ(pair.answer, CardLookup::answerFor(tag)->caption);
    }
    // For each answer place in reading order, the index of its pair, which is the tag less one:
    // the tags 4 2 1 3 6 5 above become 3 1 0 2 5 4.
    EXPECT_EQ(set.answerOrder, (std::array<int, 6>{3, 1, 0, 2, 5, 4}));
}

TEST(CardSet, CreationOrderIsTasksBlanksAnswersThenTheLastTwoBlanks)
{
    std::string order;
    // Drops the eight letters of "GroupBox" and keeps the number; each number is followed by a
    // space, the last one too.
    for (const BoardCell& cell : CardSet::cells())
        order += std::string(CardLookup::nameOf(cell).substr(8)) + " ";
    EXPECT_EQ(order,
              "58 59 60 61 62 63 64 65 66 67 68 69 70 71 72 73 74 75 76 77 78 79 80 81 82 ");
}

TEST(CardSet, LookUps)
{
    for (const BoardCell& cell : CardSet::cells()) {
        EXPECT_EQ(CardLookup::findByName(CardLookup::nameOf(cell)), &cell);
        // Blanks have no label, and an empty name finds nothing, so they are left out of the
        // search by label.
        if (!CardLookup::labelNameOf(cell).empty()) {
            EXPECT_EQ(CardLookup::findByLabelName(CardLookup::labelNameOf(cell)), &cell);
        }
    }
    EXPECT_EQ(CardLookup::nameOf(*CardLookup::findByLabelName("Label32")), "GroupBox58");
    EXPECT_EQ(CardLookup::findByName("GroupBox57"), nullptr);
    EXPECT_EQ(CardLookup::findByName(""), nullptr);
    EXPECT_EQ(CardLookup::findByLabelName(""), nullptr);
    // The two kinds of name are kept apart: a box's name is not found among the labels.
    EXPECT_EQ(CardLookup::findByLabelName("GroupBox58"), nullptr);

    // Only 1 to 6 are tags. The values 0 and 7 lie just outside; INT32_MIN is the one for which
    // tag - 1 would overflow in 32 bits if it were computed before the range check.
    for (PairTag tag : {0, -1, 7, 1000, INT32_MIN, INT32_MAX}) {
        EXPECT_EQ(CardLookup::taskFor(tag), nullptr) << tag;
        EXPECT_EQ(CardLookup::answerFor(tag), nullptr) << tag;
    }
}

}  // namespace
