#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

// The picture at path, a format that scales without loss such as SVG, rendered for a screen of the
// given device-pixel ratio: logicalSize times ratio device pixels, marked with the ratio so that a
// painter draws it at logicalSize. A null pixmap when it cannot be read (no image plugin for it).
QPixmap renderForPixelRatio(const QString& path, const QSize& logicalSize, qreal ratio);
