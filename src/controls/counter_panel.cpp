/*
 * Paints a number that it asks of a callback at each repaint and never stores, so announcing a
 * change only takes scheduling a repaint.
 */
#include "controls/counter_panel.h"

#include "controls/pixel_lines.h"
#include "desktop/appearance/colours.h"
#include "desktop/appearance/fonts.h"
#include "controls/layout_rect.h"

#include <QPainter>

// Whatever count reads must outlive the panel's painting, and count must not be empty: calling an
// empty std::function throws.
CounterPanel::CounterPanel(const Layout::Control& control, Count count, QWidget* parent)
    : QWidget(parent), count_(std::move(count))
{
    setObjectName(QString::fromLatin1(control.name));
    setFont(fontOf(Layout::kTextFont));
    setGeometry(toQRect(control.rect));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CounterPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), colourOf(ColourRole::Background));
    fillOutline(painter, rect(), colourOf(ColourRole::Text));
    painter.setPen(colourOf(ColourRole::Text));
    // No leading zeros, signs or separators: "0", "1", "12".
    painter.drawText(rect(), Qt::AlignCenter, QString::number(count_()));
}
