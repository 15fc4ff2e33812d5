/*
 * Builds the instructions panel from three child controls and shows or hides it by changing its
 * width alone. Whether it is shown is read back from that width, so there is no separate flag to
 * keep in step.
 */
#include "controls/help_panel.h"

#include "controls/push_button.h"
#include "controls/text_label.h"
#include "controls/wrapped_text.h"
#include "desktop/appearance/fonts.h"

#include <QMouseEvent>

HelpPanel::HelpPanel(QWidget* parent)
    : FrameBox(Layout::kHelpPanel, parent)
{
    heading_ = new TextLabel(QString::fromLatin1(Layout::kHelpHeading.name),
                             Layout::kHelpHeading.rect, fontOf(Layout::kHeadingFont),
                             ColourRole::Heading, QString::fromUtf8(Layout::kHelpHeadingText),
                             this);
    helpText_ = new WrappedText(QString::fromLatin1(Layout::kHelpText.name), Layout::kHelpText.rect,
                                QString::fromUtf8(Layout::kHelpTextBody), fontOf(Layout::kTextFont),
                                Layout::kHelpTextLinePitch, this);
    closeButton_ = makeButton(Layout::kCloseButton, QString::fromUtf8(Layout::kCloseCaption), this);
}

std::array<QWidget*, 3> HelpPanel::parts() const { return {heading_, helpText_, closeButton_}; }

void HelpPanel::setShown(bool shown)
{
    // Read before the resize, because isShown() looks at the width that the next line changes.
    // Asked afterwards it would already match the new state, and shownChanged would not be
    // emitted.
    const bool was = isShown();
    resize(shown ? Layout::kHelpPanelShownWidth : 0, height());
    if (shown != was)
        emit shownChanged(shown);
}

void HelpPanel::mousePressEvent(QMouseEvent* event)
{
    // The panel lies over the board: a click on it stops here.
    event->accept();
}
