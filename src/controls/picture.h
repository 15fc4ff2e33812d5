#pragma once

#include "layout/window_layout.h"

#include <QPixmap>
#include <QString>
#include <QWidget>

// A picture drawn with its transparency at its own size.
//
// Given a vector source of the same picture, it draws that instead wherever one logical pixel is
// not one device pixel (a high-DPI screen), rendered at that resolution so that it stays sharp;
// at a ratio of 1 the pixmap shows as it is.
class Picture : public QWidget {
    Q_OBJECT
public:
    Picture(const QString& objectName, const Layout::Rect& rect, QPixmap pixmap,
            QWidget* parent);

    void setVectorSource(const QString& path);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const QPixmap& PixmapFor(qreal ratio);

    QPixmap pixmap_;
    QString vectorSource_;
    QPixmap sharp_;         // the vector source rendered at sharpRatio_
    qreal sharpRatio_ = 0;  // 0: nothing rendered yet
};
