#include "controls/picture.h"

#include "controls/layout_rect.h"

#include <QPainter>

#include <utility>

Picture::Picture(const QString& objectName, const Layout::Rect& rect, QPixmap pixmap,
                 QWidget* parent)
    : QWidget(parent), pixmap_(std::move(pixmap))
{
    setObjectName(objectName);
    setGeometry(toQRect(rect));
}

void Picture::setSharpSource(SharpSource source)
{
    sharpSource_ = std::move(source);
    sharp_ = QPixmap();
    sharpRatio_ = 0;
    update();
}

const QPixmap& Picture::pixmapFor(qreal ratio)
{
    if (!sharpSource_ || qFuzzyCompare(ratio, 1.0))
        return pixmap_;
    // Rendered once per ratio: again only when the window moves to a screen of another ratio.
    if (!qFuzzyCompare(ratio, sharpRatio_)) {
        sharp_ = sharpSource_(ratio);
        sharpRatio_ = ratio;
    }
    // Where the source has no picture for the ratio, the pixmap is drawn scaled instead.
    return sharp_.isNull() ? pixmap_ : sharp_;
}

void Picture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The scale this paint lands on: the screen's device-pixel ratio when painting the window,
    // the target's when the window is rendered into an image.
    painter.drawPixmap(0, 0, pixmapFor(painter.deviceTransform().m11()));
}
