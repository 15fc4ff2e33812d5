#pragma once

#include "exercise/card_set.h"
#include "exercise/colour_role.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// The rules of the drill written out a second time, apart from MatchingGame and from the card
// set's lookups: what the pupil must see after every click. The robustness tests replay the same
// clicks on the real game and on this model and compare the two screens.
namespace RulesModel {

// The six pairs and the thirteen blank cells, copied from the board's description rather than
// taken from CardSet, so that a wrong table or a wrong lookup shows up as a difference.
struct Pair {
    PairTag tag;
    const char* taskName;
    const char* taskCaption;
    const char* answerName;
    const char* answerCaption;
};

inline constexpr std::array<Pair, 6> kPairs{{
    {1, "GroupBox58", "3,2 : 0,4", "GroupBox76", "8"},
    {2, "GroupBox61", "0,084 : 0,04", "GroupBox75", "2,1"},
    {3, "GroupBox62", "2,4 : 0,12", "GroupBox79", "20"},
    {4, "GroupBox59", "0,36 : 0,9", "GroupBox77", "0,4"},
    {5, "GroupBox63", "0,012 : 0,6", "GroupBox80", "0,02"},
    {6, "GroupBox60", "0,3248 : 0,016", "GroupBox78", "20,3"},
}};

inline constexpr std::array<const char*, 13> kBlankNames{
    "GroupBox64", "GroupBox65", "GroupBox66", "GroupBox67", "GroupBox68",
    "GroupBox69", "GroupBox70", "GroupBox71", "GroupBox72", "GroupBox73",
    "GroupBox74", "GroupBox81", "GroupBox82",
};

// The tag of the task or answer cell of that name; 0 for any other name.
inline PairTag taskTag(std::string_view cellName)
{
    for (const Pair& pair : kPairs)
        if (cellName == pair.taskName)
            return pair.tag;
    return 0;
}
inline PairTag answerTag(std::string_view cellName)
{
    for (const Pair& pair : kPairs)
        if (cellName == pair.answerName)
            return pair.tag;
    return 0;
}

// What one task or answer cell shows.
struct CellLook {
    std::string caption;
    ColourRole colour;
    bool operator==(const CellLook&) const = default;
};

// Everything of the exercise that the pupil sees, plus the chosen task, which is not visible but
// decides the next answer click.
struct Screen {
    std::array<CellLook, 6> tasks;    // by tag - 1
    std::array<CellLook, 6> answers;  // by tag - 1
    std::string doneText;
    std::string errorText;
    PairTag selectedTag = 0;
};

class Game {
public:
    Game() { restart(); }

    // A task cell clicked: it becomes the chosen task, nothing visible changes.
    void selectTask(PairTag tag) { screen_.selectedTag = tag; }

    // An answer cell clicked. The right one empties both texts and swaps the colours of the pair
    // (task to the answers' start colour, answer to the tasks'); any other turns the answer red.
    // The choice stays either way.
    void tryAnswer(PairTag tag)
    {
        const std::size_t i = index(tag);
        if (tag == screen_.selectedTag) {
            screen_.tasks[i] = {"", ColourRole::AnswerFace};
            screen_.answers[i] = {"", ColourRole::TaskFace};
            ++done_;
            screen_.doneText = std::to_string(done_);
        } else {
            screen_.answers[i].colour = ColourRole::Wrong;
            ++errors_;
            screen_.errorText = std::to_string(errors_);
        }
    }

    // Repeat: the board as it was at start, nothing chosen, both counters "0".
    void restart()
    {
        for (const Pair& pair : kPairs) {
            screen_.tasks[index(pair.tag)] = {pair.taskCaption, ColourRole::TaskFace};
            screen_.answers[index(pair.tag)] = {pair.answerCaption, ColourRole::AnswerFace};
        }
        done_ = 0;
        errors_ = 0;
        screen_.doneText = "0";
        screen_.errorText = "0";
        screen_.selectedTag = 0;
    }

    const Screen& seen() const { return screen_; }
    std::int64_t doneCount() const { return done_; }
    std::int64_t errorCount() const { return errors_; }

private:
    static std::size_t index(PairTag tag) { return static_cast<std::size_t>(tag - 1); }

    Screen screen_;
    // Wider than the game's counters: a long run can never wrap here first.
    std::int64_t done_ = 0;
    std::int64_t errors_ = 0;
};

}  // namespace RulesModel
