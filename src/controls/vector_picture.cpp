#include "controls/vector_picture.h"

#include <QImage>
#include <QImageReader>

#include <utility>

QPixmap renderForPixelRatio(const QString& path, const QSize& logicalSize, qreal ratio)
{
    // Read through the image plugins rather than linking an SVG renderer: the plugin is loaded
    // only when a picture is wanted at a ratio other than 1.
    QImageReader reader(path);
    reader.setScaledSize((QSizeF(logicalSize) * ratio).toSize());
    QImage image = reader.read();
    if (image.isNull())
        return {};
    QPixmap pixmap = QPixmap::fromImage(std::move(image));
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}
