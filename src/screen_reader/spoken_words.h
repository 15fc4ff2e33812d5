#pragma once

#include "exercise/card_set.h"
#include "exercise/press_report.h"

#include <QString>

#include <cstdint>

class MatchingGame;

// Every word that the program says to a screen reader and does not show, once: for what the board
// shows only in colour, by an empty cell or by place, and for what a press did. The words it shows
// (the counters' labels among them) are the layout table's.
namespace SpokenWords {

inline constexpr const char* kSolved = "решено";
inline constexpr const char* kWrong = "неверно";
inline constexpr const char* kBlank = "пусто";
// Where a cell stands, rows and columns counted from 1.
inline constexpr const char* kPlace = "строка %1, столбец %2";
inline constexpr const char* kChosen = "выбрано";
inline constexpr const char* kRight = "верно";
inline constexpr const char* kRestarted = "начато заново";

}  // namespace SpokenWords

// A cell's name, from what the game holds: a task or answer by its text ("2,1"), followed by
// " — неверно" while it is red ("2,1 — неверно"), "решено" once a match has emptied it; a blank
// cell "пусто".
QString cellName(const MatchingGame& game, const BoardCell& cell);
// "строка 2, столбец 4".
QString cellPlace(const BoardCell& cell);
// A count as its counter reads to a screen reader, the label of its box and the number:
// "выполнено: 2", "ошибки: 0".
QString doneCounted(std::int32_t count);
QString errorCounted(std::int32_t count);

// What a press did, in the words a sighted pupil would use for what they see happen:
//
//   a task chosen        "выбрано: 3,2 : 0,4" (the cell named as above)
//   a right answer       "верно. выполнено: 1"
//   a wrong answer       "неверно. ошибки: 1"
//   "Повторить"          "начато заново. выполнено: 0, ошибки: 0"
//
// chosenName: the chosen cell's name, for a task chosen. Empty for a press that changed nothing.
QString pressAnswer(const PressReport& report, const QString& chosenName);
