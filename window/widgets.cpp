#include "widgets.h"

#include "accessibility.h"
#include "colours.h"
#include "fonts.h"
#include "pixel_lines.h"
#include "push_button.h"
#include "vector_picture.h"

#include <QPainter>
#include <QPushButton>
#include <QTextLayout>
#include <QTextOption>

#include <utility>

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

namespace {

// Breaks the layout's text between words at the given width and stands its lines `pitch` pixels
// apart, top to bottom; returns the number of lines. (The font's own line spacing differs between
// Qt versions for the same face.)
int LayOutLines(QTextLayout& layout, int width, int pitch)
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
                LayOutLines(layout, rect.width, linePitch_) * linePitch_);
}

void WrappedText::paintEvent(QPaintEvent*)
{
    QTextLayout layout(shown_, font(), this);
    LayOutLines(layout, width(), linePitch_);
    QPainter painter(this);
    painter.setPen(ColourOf(ColourRole::clWindowText));
    layout.draw(&painter, QPointF(0, 0));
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
    const QColor line = FrameLineColour();
    if (caption_.isEmpty()) {
        FillOutline(painter, rect(), line);
        return;
    }
    // The top line runs through the middle of the caption and is broken behind it.
    const QFontMetrics metrics = fontMetrics();
    const int lineY = metrics.height() / 2;
    const int gapLeft = captionIndent_;
    const int gapRight = captionIndent_ + metrics.horizontalAdvance(caption_) + 4;
    const int right = width() - 1;
    const int bottom = height() - 1;
    FillLine(painter, 0, lineY, 0, bottom, line);
    FillLine(painter, 0, bottom, right, bottom, line);
    FillLine(painter, right, bottom, right, lineY, line);
    FillLine(painter, right, lineY, gapRight, lineY, line);
    FillLine(painter, 0, lineY, gapLeft - 1, lineY, line);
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
    NotifyAccessibleValueChanged(this, text_.toInt());
}

void CounterPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), ColourOf(ColourRole::clWhite));
    FillOutline(painter, rect(), ColourOf(ColourRole::clWindowText));
    painter.setPen(ColourOf(ColourRole::clWindowText));
    painter.drawText(rect(), Qt::AlignCenter, text_);
}

Picture::Picture(const QString& objectName, const Layout::Rect& rect, QPixmap pixmap,
                 QWidget* parent)
    : QWidget(parent), pixmap_(std::move(pixmap))
{
    setObjectName(objectName);
    setGeometry(ToQRect(rect));
}

void Picture::setVectorSource(const QString& path)
{
    vectorSource_ = path;
    sharp_ = QPixmap();
    sharpRatio_ = 0;
    update();
}

const QPixmap& Picture::PixmapFor(qreal ratio)
{
    if (vectorSource_.isEmpty() || qFuzzyCompare(ratio, 1.0))
        return pixmap_;
    // Rendered once per ratio: again only when the window moves to a screen of another ratio.
    if (!qFuzzyCompare(ratio, sharpRatio_)) {
        sharp_ = RenderForPixelRatio(vectorSource_, pixmap_.deviceIndependentSize().toSize(),
                                     ratio);
        sharpRatio_ = ratio;
    }
    // Without an image plugin for the source, the pixmap is drawn scaled instead.
    return sharp_.isNull() ? pixmap_ : sharp_;
}

void Picture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The scale this paint lands on: the screen's device-pixel ratio when painting the window,
    // the target's when the window is rendered into an image.
    painter.drawPixmap(0, 0, PixmapFor(painter.deviceTransform().m11()));
}

QPushButton* MakeButton(const QString& objectName, const Layout::Rect& rect,
                        const QString& caption, QWidget* parent)
{
    auto* button = new PushButton(caption, parent);
    button->setObjectName(objectName);
    button->setFont(FontOf(Layout::kTextFont));
    button->setGeometry(ToQRect(rect));
    button->setAutoDefault(true);
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}
