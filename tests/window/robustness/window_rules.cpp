#include "card_lookup.h"
#include "window_rules.h"

#include "colour_name.h"
#include "controls/utf8.h"
#include "layout/window_layout.h"

#include <QRegularExpression>

#include <sstream>
#include <tuple>
#include <utility>

namespace {

std::string Look(const BoardCellWidget& cell)
{
    const QString text = cell.label() != nullptr ? cell.label()->text() : QString();
    return std::string(cell.cell().name) + " shows \"" + text.toStdString() + "\" in " +
           ColourName(cell.colour());
}

bool PlainDecimal(const QString& text)
{
    static const QRegularExpression decimal(QStringLiteral("^(0|[1-9][0-9]*)$"));
    return decimal.match(text).hasMatch();
}

}  // namespace

std::optional<std::string> WindowRules::Check(bool restarted)
{
    if (probe_.window.isNull())
        return "the window is gone";
    if (!probe_.window->isVisible())
        return "the window is no longer shown";
    if (const std::string missing = probe_.Missing(); !missing.empty())
        return "parts of the window are gone: " + missing;
    if (auto broken = CheckCells())
        return broken;
    const int width = probe_.helpPanel->width();
    if (width != 0 && width != Layout::kHelpPanelShownWidth)
        return "the help panel is " + std::to_string(width) + " wide";
    const QRect panel = probe_.helpPanel->geometry();
    if (panel.topLeft() != QPoint(Layout::kHelpPanel.rect.left, Layout::kHelpPanel.rect.top) ||
        panel.height() != Layout::kHelpPanel.rect.height)
        return "the help panel moved or changed its height";
    const QWidget* focus = probe_.window->focusWidget();
    if (focus != probe_.helpButton && focus != probe_.repeatButton &&
        focus != probe_.exitButton && focus != probe_.closeButton)
        return "the focus is on " +
               (focus != nullptr ? focus->objectName().toStdString() : std::string("nothing")) +
               ", not on one of the four buttons";
    return CheckCounters(restarted);
}

std::optional<std::string> WindowRules::CheckCells() const
{
    for (const auto& widget : probe_.cells) {
        const BoardCell& cell = widget->cell();
        const ColourRole colour = widget->colour();
        if (cell.role == CellRole::Blank) {
            if (colour != ColourRole::clWhite || widget->label() != nullptr)
                return "blank cell " + Look(*widget);
            continue;
        }
        const QString text = widget->label()->text();
        const bool shown = text == FromUtf8(cell.caption);
        if (!shown && !text.isEmpty())
            return "a text that is neither the start text nor empty: " + Look(*widget);
        if (cell.role == CellRole::Task) {
            // Its text goes exactly when it takes the answers' colour.
            if (colour != (shown ? ColourRole::clBtnFace : ColourRole::clInactiveCaption))
                return "task cell " + Look(*widget);
            const BoardCellWidget* answer = probe_.Cell(*CardLookup::AnswerFor(cell.tag));
            if (answer->label()->text().isEmpty() == shown)
                return "one text of a pair is gone without the other: " + Look(*widget) +
                       ", " + Look(*answer);
            continue;
        }
        const bool allowed = colour == ColourRole::clRed ||
                             colour == (shown ? ColourRole::clInactiveCaption
                                              : ColourRole::clBtnFace);
        if (!allowed)
            return "answer cell " + Look(*widget);
    }
    return std::nullopt;
}

std::optional<std::string> WindowRules::CheckCounters(bool restarted)
{
    const QString doneText = probe_.donePanel->text();
    const QString errorText = probe_.errorPanel->text();
    if (!PlainDecimal(doneText) || !PlainDecimal(errorText))
        return "a counter is not a plain decimal: \"" + doneText.toStdString() + "\", \"" +
               errorText.toStdString() + "\"";
    const long long done = doneText.toLongLong();
    const long long errors = errorText.toLongLong();
    const MatchingGame& game = probe_.window->game();
    if (done != game.DoneCount() || errors != game.ErrorCount())
        return "the counters show " + doneText.toStdString() + " and " + errorText.toStdString() +
               " but the game counted " + std::to_string(game.DoneCount()) + " and " +
               std::to_string(game.ErrorCount());
    if (game.SelectedTag() < 0 || game.SelectedTag() > CardSet::kPairs)
        return "the chosen tag is " + std::to_string(game.SelectedTag());
    for (const auto& [now, before, name] :
         {std::tuple{done, done_, "done"}, std::tuple{errors, errors_, "error"}}) {
        // cppcheck 2.17 takes the two bindings for one value and the comparison for always false.
        // cppcheck-suppress knownConditionTrueFalse
        if (now < before && !(restarted && now == 0))
            return std::string("the ") + name + " counter went down from " +
                   std::to_string(before) + " to " + std::to_string(now) +
                   (restarted ? "" : " without Повторить");
    }
    done_ = done;
    errors_ = errors;
    return std::nullopt;
}

std::optional<std::string> CompareWithModel(const WindowProbe& probe, const RulesModel::Game& model,
                                            bool helpShown)
{
    const RulesModel::Screen& screen = model.Seen();
    for (const RulesModel::Pair& pair : RulesModel::kPairs) {
        const auto i = static_cast<std::size_t>(pair.tag - 1);
        for (const auto& [name, expected] : {std::pair{pair.taskName, screen.tasks[i]},
                                             std::pair{pair.answerName, screen.answers[i]}}) {
            const BoardCellWidget* widget = probe.Cell(*CardLookup::FindByName(name));
            if (widget->label()->text() != QString::fromStdString(expected.caption) ||
                widget->colour() != expected.colour)
                return Look(*widget) + ", the rules say \"" + expected.caption + "\" in " +
                       ColourName(expected.colour);
        }
    }
    std::ostringstream what;
    const MatchingGame& game = probe.window->game();
    if (probe.donePanel->text() != QString::fromStdString(screen.doneText) ||
        probe.errorPanel->text() != QString::fromStdString(screen.errorText)) {
        what << "the counters show " << probe.donePanel->text().toStdString() << " and "
             << probe.errorPanel->text().toStdString() << ", the rules say " << screen.doneText
             << " and " << screen.errorText;
        return what.str();
    }
    if (game.SelectedTag() != screen.selectedTag) {
        what << "the chosen task is " << game.SelectedTag() << ", the rules say "
             << screen.selectedTag;
        return what.str();
    }
    if (probe.helpPanel->isShown() != helpShown)
        return std::string("the help panel is ") + (helpShown ? "hidden" : "shown") +
               " though its buttons last asked for the opposite";
    return std::nullopt;
}
