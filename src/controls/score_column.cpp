/*
 * Builds the right-hand strip as three framed boxes followed by two buttons of its own. The
 * counters hold no numbers: each gets a function that asks the game for its count. Every control
 * is created with a Qt parent that deletes it, so the member pointers do not own what they point
 * to.
 */
#include "controls/score_column.h"

#include "controls/counter_panel.h"
#include "controls/owl_pixmap.h"
#include "controls/picture.h"
#include "controls/push_button.h"
#include "controls/text_label.h"
#include "desktop/appearance/fonts.h"
#include "exercise/matching_game.h"

#include <QPushButton>

namespace {

// Callers drop the returned label, because its parent box keeps it alive.
TextLabel* makeText(const Layout::Control& control, const char* text, QWidget* parent)
{
    return new TextLabel(QString::fromLatin1(control.name), control.rect,
                         fontOf(Layout::kTextFont), ColourRole::Text, QString::fromUtf8(text),
                         parent);
}

}  // namespace

ScoreColumn::ScoreColumn(const MatchingGame& game, QWidget* parent)
    : FrameBox(Layout::kScoreColumn, parent)
{
    auto* helpBox = new FrameBox(Layout::kHelpBox, this);
    makeText(Layout::kHelpLabel, Layout::kHelpLabelText, helpBox);
    helpButton_ =
        makeButton(Layout::kHelpButton, QString::fromUtf8(Layout::kHelpButtonCaption), helpBox);
    auto* owl = new Picture(QString::fromLatin1(Layout::kOwl.name), Layout::kOwl.rect, owlPixmap(),
                            helpBox);
    // The GIF is drawn from the owl's SVG, so the two are the same owl; high-DPI screens get that.
    owl->setSharpSource(owlForPixelRatio);

    auto* doneBox = new FrameBox(Layout::kDoneBox, this);
    makeText(Layout::kDoneLabel, Layout::kDoneLabelText, doneBox);
    // The game is captured by reference, here and for the error count, so it must outlive both
    // panels.
    donePanel_ = new CounterPanel(
        Layout::kDonePanel, [&game] { return game.doneCount(); }, doneBox);

    auto* errorBox = new FrameBox(Layout::kErrorBox, this);
    makeText(Layout::kErrorLabel, Layout::kErrorLabelText, errorBox);
    errorPanel_ = new CounterPanel(
        Layout::kErrorPanel, [&game] { return game.errorCount(); }, errorBox);

    // Qt's default focus chain follows creation order, so moving these lines changes where Tab
    // goes: help, Repeat, Exit.
    repeatButton_ =
        makeButton(Layout::kRepeatButton, QString::fromUtf8(Layout::kRepeatCaption), this);
    exitButton_ = makeButton(Layout::kExitButton, QString::fromUtf8(Layout::kExitCaption), this);
}
