#pragma once

#include "layout/window_layout.h"

#include <QPixmap>
#include <QString>
#include <QWidget>

#include <functional>

// A picture drawn with its transparency at its own size.
//
// Given a sharp source of the same picture, it draws what that gives for the device-pixel ratio
// instead wherever one logical pixel is not one device pixel (a high-DPI screen), so that it stays
// sharp; at a ratio of 1 the pixmap shows as it is.
class Picture : public QWidget {
    Q_OBJECT
public:
    Picture(const QString& objectName, const Layout::Rect& rect, QPixmap pixmap,
            QWidget* parent);

    // The picture for a device-pixel ratio, marked with that ratio; a null pixmap where it has
    // none, and the pixmap is drawn scaled instead.
    using SharpSource = std::function<QPixmap(qreal ratio)>;
    void setSharpSource(SharpSource source);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const QPixmap& pixmapFor(qreal ratio);

    QPixmap pixmap_;
    SharpSource sharpSource_;
    QPixmap sharp_;         // the sharp source's picture for sharpRatio_
    qreal sharpRatio_ = 0;  // 0: nothing rendered yet
};
