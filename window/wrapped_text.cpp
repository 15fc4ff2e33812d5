/*
 * Measures a text wrapped at the given width once, at construction, to fix the widget's height,
 * then paints it under the same wrapping.
 */
#include "wrapped_text.h"

#include "colours.h"

#include <QPainter>

#include <utility>

WrappedText::WrappedText(const QString& objectName, const Layout::Rect& rect, QString text,
                         const QFont& font, QWidget* parent)
    : QWidget(parent), text_(std::move(text))
{
    setObjectName(objectName);
    setFont(font);
    shown_ = text_;
    // Only the copy changes; text() still returns the CR LF pairs.
    shown_.replace(QLatin1String("\r\n"), QString(QChar::LineSeparator));
    // Needs setFont() first, since fontMetrics() reads the widget's font; the huge height leaves
    // only the width to constrain the layout.
    const QRect bounds = fontMetrics().boundingRect(QRect(0, 0, rect.width, 100000),
                                                    Qt::TextWordWrap, shown_);
    setGeometry(rect.left, rect.top, rect.width, bounds.height());
}

void WrappedText::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(ColourOf(ColourRole::clWindowText));
    painter.drawText(rect(), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, shown_);
}
