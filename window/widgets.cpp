#include "widgets.h"

#include "colours.h"
#include "fonts.h"

#include <QPainter>
#include <QPushButton>

namespace {

// The thin outline of frames and cells.
const QColor kOutline(0xA0, 0xA0, 0xA0);

}  // namespace

TextLabel::TextLabel(const QString& objectName, const Layout::Rect& rect, const QFont& font,
                     ColourRole colour, QWidget* parent)
    : QWidget(parent), colour_(colour)
{
    setObjectName(objectName);
    setFont(font);
    setGeometry(ToQRect(rect));
}

void TextLabel::setText(const QString& text)
{
    if (text == text_)
        return;
    text_ = text;
    resize(fontMetrics().horizontalAdvance(text_), height());
    update();
}

void TextLabel::paintEvent(QPaintEvent*)
{
    if (text_.isEmpty())
        return;
    QPainter painter(this);
    painter.setPen(ColourOf(colour_));
    painter.drawText(0, fontMetrics().ascent(), text_);
}

WrappedText::WrappedText(const QString& objectName, const Layout::Rect& rect,
                         const QString& text, const QFont& font, QWidget* parent)
    : QWidget(parent), text_(text)
{
    setObjectName(objectName);
    setFont(font);
    shown_ = text_;
    shown_.replace(QLatin1String("\r\n"), QString(QChar::LineSeparator));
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

FrameBox::FrameBox(const QString& objectName, const Layout::Rect& rect, QWidget* parent,
                   ColourRole fill)
    : QWidget(parent), fill_(fill)
{
    setObjectName(objectName);
    setGeometry(ToQRect(rect));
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

void FrameBox::setFill(ColourRole fill)
{
    if (fill == fill_)
        return;
    fill_ = fill;
    update();
}

void FrameBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), ColourOf(fill_));
    painter.setPen(kOutline);
    if (caption_.isEmpty()) {
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        return;
    }
    // The top line runs through the middle of the caption and is broken behind it.
    const QFontMetrics metrics = fontMetrics();
    const int lineY = metrics.height() / 2;
    const int gapLeft = captionIndent_;
    const int gapRight = captionIndent_ + metrics.horizontalAdvance(caption_) + 4;
    const int right = width() - 1;
    const int bottom = height() - 1;
    painter.drawLine(0, lineY, 0, bottom);
    painter.drawLine(0, bottom, right, bottom);
    painter.drawLine(right, bottom, right, lineY);
    painter.drawLine(right, lineY, gapRight, lineY);
    painter.drawLine(0, lineY, gapLeft - 1, lineY);
    painter.setPen(ColourOf(ColourRole::clWindowText));
    painter.drawText(captionIndent_ + 2, metrics.ascent(), caption_);
}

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
}

void CounterPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), ColourOf(ColourRole::clWhite));
    painter.setPen(ColourOf(ColourRole::clWindowText));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.drawText(rect(), Qt::AlignCenter, text_);
}

Picture::Picture(const QString& objectName, const Layout::Rect& rect, const QPixmap& pixmap,
                 QWidget* parent)
    : QWidget(parent), pixmap_(pixmap)
{
    setObjectName(objectName);
    setGeometry(ToQRect(rect));
}

void Picture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, pixmap_);
}

QPushButton* MakeButton(const QString& objectName, const Layout::Rect& rect,
                        const QString& caption, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(objectName);
    button->setFont(FontOf(Layout::kTextFont));
    button->setGeometry(ToQRect(rect));
    button->setAutoDefault(true);
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}
