/*
 * Builds the phrases spoken for cells, counts and presses, out of the game's state, the layout
 * table's labels and the counts in a press report. Nothing is kept between calls: a phrase follows
 * from the arguments and the game as it stands.
 */
#include "screen_reader/spoken_words.h"

#include "controls/utf8.h"
#include "exercise/matching_game.h"
#include "layout/window_layout.h"

namespace {

QString words(const char* words) { return QString::fromUtf8(words); }

QString counted(const char* label, std::int32_t count)
{
    return words(label) + QStringLiteral(": ") + QString::number(count);
}

}  // namespace

QString cellName(const MatchingGame& game, const BoardCell& cell)
{
    // The order decides the name: blank first, then solved, then the caption, with the mark for
    // red added last.
    if (cell.role == CellRole::Blank)
        return words(SpokenWords::kBlank);
    // A match empties the cell; its name still has to say something. A red cell says so in its
    // name, which flat review reads as well as the focus and where-am-I.
    if (game.isSolved(cell))
        return words(SpokenWords::kSolved);
    QString caption = fromUtf8(game.caption(cell));
    if (game.isWrong(cell))
        return caption + QStringLiteral(" — ") + words(SpokenWords::kWrong);
    return caption;
}

QString cellPlace(const BoardCell& cell)
{
    // Rows and columns are held from 0 and spoken from 1: row 1, column 3 gives "строка 2, столбец
    // 4".
    return words(SpokenWords::kPlace).arg(cell.row + 1).arg(cell.column + 1);
}

QString doneCounted(std::int32_t count) { return counted(Layout::kDoneLabelText, count); }
QString errorCounted(std::int32_t count) { return counted(Layout::kErrorLabelText, count); }

QString pressAnswer(const PressReport& report, const QString& chosenName)
{
    switch (report.outcome) {
    case PressOutcome::TaskChosen:
        return words(SpokenWords::kChosen) + QStringLiteral(": ") + chosenName;
    case PressOutcome::RightAnswer:
        return words(SpokenWords::kRight) + QStringLiteral(". ") + doneCounted(report.doneCount);
    case PressOutcome::WrongAnswer:
        return words(SpokenWords::kWrong) + QStringLiteral(". ") + errorCounted(report.errorCount);
    case PressOutcome::Restarted:
        return words(SpokenWords::kRestarted) + QStringLiteral(". ") +
               doneCounted(report.doneCount) + QStringLiteral(", ") +
               errorCounted(report.errorCount);
    // Leads to the empty string below, which SpokenResults::answer takes as nothing to say.
    case PressOutcome::NoEffect:
        break;
    }
    return {};
}
