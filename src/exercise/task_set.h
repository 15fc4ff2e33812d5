#pragma once

#include <array>
#include <string>

// One exercise's content: six pairs of a task and its quotient, and where each answer stands.
// The task of pairs[i] goes into the i-th task cell in reading order (row by row, left to right)
// and carries the tag i + 1; the answer cells, in the same order, hold the answers of
// pairs[answerOrder[0]], pairs[answerOrder[1]], ... Texts are UTF-8, written as the pupil reads
// them ("0,36 : 0,9", "0,4").
struct TaskPair {
    std::string task;
    std::string answer;
    bool operator==(const TaskPair&) const = default;
};

struct TaskSet {
    static constexpr int kPairs = 6;
    std::array<TaskPair, kPairs> pairs;
    std::array<int, kPairs> answerOrder;  // a pair's index, 0 to 5, for each answer cell
    bool operator==(const TaskSet&) const = default;
};
