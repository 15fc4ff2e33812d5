/*
 * Judges the window's state after an action and puts the first broken rule into words; an empty
 * optional means that the rules held. The checks run from the window's existence through its
 * parts, cells, help panel and focus to the counters, because later steps dereference what earlier
 * ones found present. Between calls only the last accepted counts are kept, so one object has to
 * follow one window through its actions in order. The comparison with the rules model keeps no
 * state and stops at the first difference.
 */
#include "card_lookup.h"
#include "window_rules.h"

#include "colour_name.h"
#include "controls/utf8.h"
#include "exercise/matching_game.h"
#include "layout/window_layout.h"

#include <sstream>
#include <tuple>
#include <utility>

namespace {

// What the cell shows: its text as its text control draws it, in the colour the game gives it.
std::string lookOf(const MatchingGame& game, const BoardCellWidget& cell)
{
    // A blank cell has no label, so its text reads as empty.
    const QString text = cell.label() != nullptr ? cell.label()->text() : QString();
    return std::string(CardLookup::nameOf(cell.cell())) + " shows \"" + text.toStdString() +
           "\" in " + colourName(game.colour(cell.cell()));
}

}  // namespace

std::optional<std::string> WindowRules::check(bool restarted)
{
    // Has to come before isVisible(), which would otherwise be called through a null pointer.
    if (probe_.window.isNull())
        return "the window is gone";
    if (!probe_.window->isVisible())
        return "the window is no longer shown";
    // An empty string means that nothing is missing. The code below uses the panel and the cells
    // without null tests of its own, so this stays ahead of it.
    if (const std::string missing = probe_.missing(); !missing.empty())
        return "parts of the window are gone: " + missing;
    if (auto broken = checkCells())
        return broken;
    const int width = probe_.helpPanel->width();
    if (width != 0 && width != Layout::kHelpPanelShownWidth)
        return "the help panel is " + std::to_string(width) + " wide";
    // Only the width may change: a panel 0 wide still has to keep its top left corner and its
    // height.
    const QRect panel = probe_.helpPanel->geometry();
    if (panel.topLeft() != QPoint(Layout::kHelpPanel.rect.left, Layout::kHelpPanel.rect.top) ||
        panel.height() != Layout::kHelpPanel.rect.height)
        return "the help panel moved or changed its height";
    // focusWidget() also names the child that would get the focus if the window became active, so
    // the rule holds for an inactive window too. Null counts as broken.
    const QWidget* focus = probe_.window->focusWidget();
    if (focus != probe_.helpButton && focus != probe_.repeatButton &&
        focus != probe_.exitButton && focus != probe_.closeButton)
        return "the focus is on " +
               (focus != nullptr ? focus->objectName().toStdString() : std::string("nothing")) +
               ", not on one of the four buttons";
    // Comes last because it overwrites the remembered counts: a state that breaks an earlier rule
    // leaves them as they were.
    return checkCounters(restarted);
}

std::optional<std::string> WindowRules::checkCells() const
{
    const MatchingGame& game = probe_.drill->game();
    const auto look = [&game](const BoardCellWidget& cell) { return lookOf(game, cell); };
    for (const auto& widget : probe_.cells) {
        const BoardCell& cell = widget->cell();
        const ColourRole colour = game.colour(cell);
        // Blank cells are settled here and skipped, since the lines below read label() without a
        // null test.
        if (cell.role == CellRole::Blank) {
            if (colour != ColourRole::Background || widget->label() != nullptr)
                return "blank cell " + look(*widget);
            continue;
        }
        const QString text = widget->label()->text();
        const bool shown = text == fromUtf8(cell.caption);
        if (!shown && !text.isEmpty())
            return "a text that is neither the start text nor empty: " + look(*widget);
        if (cell.role == CellRole::Task) {
            // Its text goes exactly when it takes the answers' colour.
            if (colour != (shown ? ColourRole::TaskFace : ColourRole::AnswerFace))
                return "task cell " + look(*widget);
            // Looking from the task's side covers both directions: an empty answer beside a shown
            // task breaks the rule, and so does a shown answer beside an empty task.
            const BoardCellWidget* answer = probe_.cell(*CardLookup::answerFor(cell.tag));
            if (answer->label()->text().isEmpty() == shown)
                return "one text of a pair is gone without the other: " + look(*widget) +
                       ", " + look(*answer);
            continue;
        }
        // Wrong is accepted with or without the text. Otherwise the colours are the reverse of a
        // task cell's: AnswerFace while the text is shown, TaskFace once it is gone.
        const bool allowed = colour == ColourRole::Wrong ||
                             colour == (shown ? ColourRole::AnswerFace
                                              : ColourRole::TaskFace);
        if (!allowed)
            return "answer cell " + look(*widget);
    }
    return std::nullopt;
}

std::optional<std::string> WindowRules::checkCounters(bool restarted)
{
    const MatchingGame& game = probe_.drill->game();
    const long long done = game.doneCount();
    const long long errors = game.errorCount();
    if (done < 0 || errors < 0)
        return "a count below zero: " + std::to_string(done) + ", " + std::to_string(errors);
    if (const BoardCell* chosen = game.chosenTask(); chosen != nullptr && chosen->role != CellRole::Task)
        return "the chosen task is " + std::string(CardLookup::nameOf(*chosen));
    // An equal or higher count passes. From 5, a fall to 0 passes if restarted is true; a fall to
    // 3 is reported either way.
    for (const auto& [now, before, name] :
         {std::tuple{done, done_, "done"}, std::tuple{errors, errors_, "error"}}) {
        // cppcheck 2.17 takes the two bindings for one value and the comparison for always false.
        // cppcheck-suppress knownConditionTrueFalse
        if (now < before && !(restarted && now == 0))
            return std::string("the ") + name + " counter went down from " +
                   std::to_string(before) + " to " + std::to_string(now) +
                   (restarted ? "" : " without Повторить");
    }
    // Reached only when both counts passed, so a reported fall does not become the new baseline.
    done_ = done;
    errors_ = errors;
    return std::nullopt;
}

std::optional<std::string> compareWithModel(const WindowProbe& probe, const RulesModel::Game& model,
                                            bool helpShown)
{
    const RulesModel::Screen& screen = model.seen();
    const MatchingGame& game = probe.drill->game();
    for (const RulesModel::Pair& pair : RulesModel::kPairs) {
        // Tags count from 1 and the model's arrays from 0: tag 1 reads element 0.
        const auto i = static_cast<std::size_t>(pair.tag - 1);
        for (const auto& [name, expected] : {std::pair{pair.taskName, screen.tasks[i]},
                                             std::pair{pair.answerName, screen.answers[i]}}) {
            const BoardCellWidget* widget = probe.cell(*CardLookup::findByName(name));
            if (widget->label()->text() != QString::fromStdString(expected.caption) ||
                game.colour(widget->cell()) != expected.colour)
                return lookOf(game, *widget) + ", the rules say \"" + expected.caption + "\" in " +
                       colourName(expected.colour);
        }
    }
    std::ostringstream what;
    const std::string done = std::to_string(game.doneCount());
    const std::string errors = std::to_string(game.errorCount());
    if (done != screen.doneText || errors != screen.errorText) {
        what << "the counts are " << done << " and " << errors << ", the rules say "
             << screen.doneText << " and " << screen.errorText;
        return what.str();
    }
    const BoardCell* chosen = game.chosenTask();
    // 0 stands for no chosen task, so that case is compared like any other tag.
    const PairTag chosenTag =
        chosen != nullptr ? RulesModel::taskTag(CardLookup::nameOf(*chosen)) : 0;
    if (chosenTag != screen.selectedTag) {
        what << "the chosen task is " << chosenTag << ", the rules say " << screen.selectedTag;
        return what.str();
    }
    // The drill's flag and the panel itself both have to match. If either differs, the message
    // names the opposite of the expected state.
    if (probe.drill->helpShown() != helpShown || probe.helpPanel->isShown() != helpShown)
        return std::string("the help panel is ") + (helpShown ? "hidden" : "shown") +
               " though its buttons last asked for the opposite";
    return std::nullopt;
}
