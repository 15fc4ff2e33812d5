#include "controls/wrapped_text.h"

#include "desktop/appearance/colours.h"

#include <QPainter>
#include <QTextLayout>
#include <QTextOption>

#include <utility>

namespace {

// Breaks the layout's text between words at the given width and stands its lines `pitch` pixels
// apart, top to bottom; returns the number of lines. (The font's own line spacing differs between
// Qt versions for the same face.)
int layOutLines(QTextLayout& layout, int width, int pitch)
{
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    int lines = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, lines * pitch));
        ++lines;
    }
    layout.endLayout();
    return lines;
}

}  // namespace

WrappedText::WrappedText(const QString& objectName, const Layout::Rect& rect, QString text,
                         const QFont& font, int linePitch, QWidget* parent)
    : QWidget(parent), text_(std::move(text)), linePitch_(linePitch)
{
    setObjectName(objectName);
    setFont(font);
    shown_ = text_;
    shown_.replace(QLatin1String("\r\n"), QString(QChar::LineSeparator));
    QTextLayout layout(shown_, this->font(), this);
    setGeometry(rect.left, rect.top, rect.width,
                layOutLines(layout, rect.width, linePitch_) * linePitch_);
}

void WrappedText::paintEvent(QPaintEvent*)
{
    QTextLayout layout(shown_, font(), this);
    layOutLines(layout, width(), linePitch_);
    QPainter painter(this);
    painter.setPen(colourOf(ColourRole::Text));
    layout.draw(&painter, QPointF(0, 0));
}
