#include "screen_reader/spoken_words.h"

#include "controls/utf8.h"
#include "exercise/matching_game.h"
#include "layout/window_layout.h"

namespace {

QString Words(const char* words) { return QString::fromUtf8(words); }

QString Counted(const char* label, std::int32_t count)
{
    return Words(label) + QStringLiteral(": ") + QString::number(count);
}

}  // namespace

QString CellName(const MatchingGame& game, const BoardCell& cell)
{
    if (cell.role == CellRole::Blank)
        return Words(SpokenWords::kBlank);
    // A match empties the cell; its name still has to say something. A red cell says so in its
    // name, which flat review reads as well as the focus and where-am-I.
    if (game.isSolved(cell))
        return Words(SpokenWords::kSolved);
    QString caption = FromUtf8(game.caption(cell));
    if (game.isWrong(cell))
        return caption + QStringLiteral(" — ") + Words(SpokenWords::kWrong);
    return caption;
}

QString CellPlace(const BoardCell& cell)
{
    return Words(SpokenWords::kPlace).arg(cell.row + 1).arg(cell.column + 1);
}

QString DoneCounted(std::int32_t count) { return Counted(Layout::kDoneLabelText, count); }
QString ErrorCounted(std::int32_t count) { return Counted(Layout::kErrorLabelText, count); }

QString PressAnswer(const PressReport& report, const QString& chosenName)
{
    switch (report.outcome) {
    case PressOutcome::TaskChosen:
        return Words(SpokenWords::kChosen) + QStringLiteral(": ") + chosenName;
    case PressOutcome::RightAnswer:
        return Words(SpokenWords::kRight) + QStringLiteral(". ") + DoneCounted(report.doneCount);
    case PressOutcome::WrongAnswer:
        return Words(SpokenWords::kWrong) + QStringLiteral(". ") + ErrorCounted(report.errorCount);
    case PressOutcome::Restarted:
        return Words(SpokenWords::kRestarted) + QStringLiteral(". ") +
               DoneCounted(report.doneCount) + QStringLiteral(", ") +
               ErrorCounted(report.errorCount);
    case PressOutcome::NoEffect:
        break;
    }
    return {};
}
