#include "controls/text_label.h"

#include "desktop/appearance/colours.h"
#include "layout/layout_rect.h"

#include <QPainter>

TextLabel::TextLabel(const QString& objectName, const Layout::Rect& rect, const QFont& font,
                     ColourRole colour, QWidget* parent)
    : QWidget(parent), colour_(colour)
{
    setObjectName(objectName);
    setFont(font);
    setGeometry(ToQRect(rect));
}

bool TextLabel::setText(const QString& text)
{
    if (text == text_)
        return false;
    text_ = text;
    resize(fontMetrics().horizontalAdvance(text_), height());
    update();
    return true;
}

void TextLabel::paintEvent(QPaintEvent*)
{
    if (text_.isEmpty())
        return;
    QPainter painter(this);
    painter.setPen(ColourOf(colour_));
    painter.drawText(0, fontMetrics().ascent(), text_);
}
