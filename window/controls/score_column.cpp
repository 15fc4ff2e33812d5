/*
 * Builds the strip's whole widget tree in one constructor: three inner boxes with their labels,
 * the help button, the owl and two counters, then two buttons on the strip itself. Every control
 * is created with a parent, and the members keep only those that other code reaches later. The
 * setters merely pass finished text on to the counters; no count is held here.
 */
#include "controls/score_column.h"

#include "controls/counter_panel.h"
#include "controls/owl_pixmap.h"
#include "controls/picture.h"
#include "controls/push_button.h"
#include "controls/text_label.h"
#include "desktop/appearance/fonts.h"

#include <QPushButton>

namespace {

TextLabel* MakeText(const char* objectName, const Layout::Rect& rect, const char* text,
                    QWidget* parent)
{
    auto* label = new TextLabel(QString::fromLatin1(objectName), rect, FontOf(Layout::kTextFont),
                                ColourRole::clWindowText, parent);
    // Layout's texts are UTF-8 with Cyrillic in them; fromLatin1, enough for the object name,
    // would garble them.
    label->setText(QString::fromUtf8(text));
    return label;
}

}  // namespace

ScoreColumn::ScoreColumn(QWidget* parent)
    : FrameBox(QStringLiteral("GroupBox27"), Layout::kScoreColumn, parent)
{
    auto* helpBox = new FrameBox(QStringLiteral("GroupBox28"), Layout::kHelpBox, this);
    MakeText("Label13", Layout::kHelpLabel, Layout::kHelpLabelText, helpBox);
    // The place is relative to helpBox, which is itself placed relative to the strip.
    helpButton_ = MakeButton(QStringLiteral("BitBtn1"), Layout::kHelpButton,
                             QString::fromUtf8(Layout::kHelpButtonCaption), helpBox);
    auto* owl = new Picture(QStringLiteral("Image11"), Layout::kOwl, OwlPixmap(), helpBox);
    // The GIF is drawn from this source, so the two are the same owl; high-DPI screens get it.
    owl->setVectorSource(QStringLiteral(":/kvadreli/owl.svg"));

    auto* doneBox = new FrameBox(QStringLiteral("GroupBox30"), Layout::kDoneBox, this);
    // The accessible name of a counter is the first TextLabel directly under the counter's parent,
    // so label and panel must share this box.
    MakeText("Label16", Layout::kDoneLabel, Layout::kDoneLabelText, doneBox);
    donePanel_ = new CounterPanel(QStringLiteral("Panel1"), Layout::kDonePanel, doneBox);

    auto* errorBox = new FrameBox(QStringLiteral("GroupBox31"), Layout::kErrorBox, this);
    MakeText("Label17", Layout::kErrorLabel, Layout::kErrorLabelText, errorBox);
    errorPanel_ = new CounterPanel(QStringLiteral("Panel2"), Layout::kErrorPanel, errorBox);

    repeatButton_ = MakeButton(QStringLiteral("BitBtn5"), Layout::kRepeatButton,
                               QString::fromUtf8(Layout::kRepeatCaption), this);
    exitButton_ = MakeButton(QStringLiteral("BitBtn6"), Layout::kExitButton,
                             QString::fromUtf8(Layout::kExitCaption), this);
}

// Should be a plain number: the accessible value is read with toInt(), which gives 0 for other
// text.
void ScoreColumn::setDoneText(const QString& text) { donePanel_->setText(text); }
void ScoreColumn::setErrorText(const QString& text) { errorPanel_->setText(text); }
