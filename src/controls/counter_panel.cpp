#include "controls/counter_panel.h"

#include "controls/pixel_lines.h"
#include "desktop/appearance/colours.h"
#include "desktop/appearance/fonts.h"
#include "layout/layout_rect.h"

#include <QPainter>

CounterPanel::CounterPanel(const QString& objectName, const Layout::Rect& rect, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(objectName);
    setFont(FontOf(Layout::kTextFont));
    setGeometry(ToQRect(rect));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CounterPanel::setText(const QString& text)
{
    if (text == text_)
        return;
    text_ = text;
    update();
    emit textChanged(text_);
}

void CounterPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), ColourOf(ColourRole::clWhite));
    FillOutline(painter, rect(), ColourOf(ColourRole::clWindowText));
    painter.setPen(ColourOf(ColourRole::clWindowText));
    painter.drawText(rect(), Qt::AlignCenter, text_);
}
