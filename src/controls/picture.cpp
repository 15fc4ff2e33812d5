#include "controls/picture.h"

#include "controls/vector_picture.h"
#include "controls/layout_rect.h"

#include <QPainter>

#include <utility>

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
