/*
 * Shows one line of text obtained from a function, which is called anew for each measurement and
 * each paint. A changed text therefore appears at the next paint, but the width stays old until
 * fitToText() runs.
 */
#include "controls/text_label.h"

#include "desktop/appearance/colours.h"
#include "controls/layout_rect.h"

#include <QPainter>

TextLabel::TextLabel(const QString& objectName, const Layout::Rect& rect, const QFont& font,
                     ColourRole colour, Text text, QWidget* parent)
    : QWidget(parent), text_(std::move(text)), colour_(colour)
{
    setObjectName(objectName);
    setFont(font);
    setGeometry(toQRect(rect));
    // Comes last, as it measures with the font and keeps the position and height set above.
    fitToText(x());
}

TextLabel::TextLabel(const QString& objectName, const Layout::Rect& rect, const QFont& font,
                     ColourRole colour, const QString& text, QWidget* parent)
    : TextLabel(objectName, rect, font, colour, [text] { return text; }, parent)
{
}

void TextLabel::fitToText(int left)
{
    setGeometry(left, y(), fontMetrics().horizontalAdvance(text_()), height());
}

void TextLabel::paintEvent(QPaintEvent*)
{
    const QString shown = text_();
    if (shown.isEmpty())
        return;
    QPainter painter(this);
    painter.setPen(colourOf(colour_));
    // drawText() takes the baseline, so the ascent puts the line's top at the widget's top.
    painter.drawText(0, fontMetrics().ascent(), shown);
}
