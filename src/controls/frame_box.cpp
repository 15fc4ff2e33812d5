/*
 * Draws a filled box whose outline is closed or, once a caption is set, broken at the top to let
 * the text through. The constructor fixes the place and the fill; setCaption stores what the next
 * paint reads. The caption's font becomes the widget's own, since its metrics place both the top
 * line and the gap.
 */
#include "controls/frame_box.h"

#include "controls/pixel_lines.h"
#include "desktop/appearance/colours.h"
#include "controls/layout_rect.h"

#include <QPainter>

FrameBox::FrameBox(const Layout::Control& control, QWidget* parent, ColourRole fill)
    : QWidget(parent), fill_(fill)
{
    setObjectName(QString::fromLatin1(control.name));
    setGeometry(toQRect(control.rect));
    // The frame paints every pixel itself; nothing behind it needs drawing first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void FrameBox::setCaption(const QString& caption, const QFont& font, int indent)
{
    caption_ = caption;
    captionIndent_ = indent;
    setFont(font);
    update();
}

void FrameBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), colourOf(fill_));
    const QColor line = frameLineColour();
    if (caption_.isEmpty()) {
        fillOutline(painter, rect(), line);
        return;
    }
    // The top line runs through the middle of the caption and is broken behind it.
    const QFontMetrics metrics = fontMetrics();
    const int lineY = metrics.height() / 2;
    const int gapLeft = captionIndent_;
    // The 4 leaves 2 pixels on each side of the text: with indent 8 and a text 50 wide, the line
    // stops at 7, the text runs from 10 to 60, and the line resumes at 62.
    const int gapRight = captionIndent_ + metrics.horizontalAdvance(caption_) + 4;
    const int right = width() - 1;
    const int bottom = height() - 1;
    fillLine(painter, 0, lineY, 0, bottom, line);
    fillLine(painter, 0, bottom, right, bottom, line);
    fillLine(painter, right, bottom, right, lineY, line);
    fillLine(painter, right, lineY, gapRight, lineY, line);
    fillLine(painter, 0, lineY, gapLeft - 1, lineY, line);
    painter.setPen(colourOf(ColourRole::Text));
    // The y given here is the baseline, so the ascent puts the text's top at the widget's top
    // edge.
    painter.drawText(captionIndent_ + 2, metrics.ascent(), caption_);
}
