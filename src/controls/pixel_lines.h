#pragma once

#include <QColor>
#include <QPainter>
#include <QPoint>
#include <QRect>

#include <algorithm>

// Frame lines one logical pixel wide, filled as bands on the pixels they cover rather than
// stroked with a pen. At 96 DPI they are the very pixels that a one-pixel pen draws. On a
// high-DPI screen a stroke is centred on the line, so along a widget's edge half of it lies
// outside the widget and is clipped away, all of it where the edge falls between two device
// pixels (at 125 % and 150 %); a band stays whole, the ratio's width.

// The colour of the thin outline of frames and cells.
inline QColor frameLineColour() { return {0xA0, 0xA0, 0xA0}; }

// The pixels from (x1, y1) to (x2, y2) inclusive, along one row or one column.
inline void fillLine(QPainter& painter, int x1, int y1, int x2, int y2, const QColor& colour)
{
    painter.fillRect(QRect(QPoint(std::min(x1, x2), std::min(y1, y2)),
                           QPoint(std::max(x1, x2), std::max(y1, y2))),
                     colour);
}

// The outermost ring of pixels of a rectangle.
inline void fillOutline(QPainter& painter, const QRect& r, const QColor& colour)
{
    fillLine(painter, r.left(), r.top(), r.right(), r.top(), colour);
    fillLine(painter, r.left(), r.bottom(), r.right(), r.bottom(), colour);
    fillLine(painter, r.left(), r.top(), r.left(), r.bottom(), colour);
    fillLine(painter, r.right(), r.top(), r.right(), r.bottom(), colour);
}

// A ring `width` pixels wide along the inside of a rectangle, in bands as the lines above. With
// dash > 0 it is broken into dashes of that many pixels with gaps as long, each running across
// the ring's whole width and each side beginning with one at its corners.
inline void fillRing(QPainter& painter, const QRect& r, int width, const QColor& colour,
                     int dash = 0)
{
    // Pieces of the run from..to (inclusive): all of it, or every other dash of it.
    const auto pieces = [dash](int from, int to, const auto& fill) {
        const int length = dash > 0 ? dash : to - from + 1;
        for (int start = from; start <= to; start += 2 * length)
            fill(start, std::min(start + length - 1, to));
    };
    pieces(r.left(), r.right(), [&](int from, int to) {
        fillLine(painter, from, r.top(), to, r.top() + width - 1, colour);
        fillLine(painter, from, r.bottom() - width + 1, to, r.bottom(), colour);
    });
    pieces(r.top() + width, r.bottom() - width, [&](int from, int to) {
        fillLine(painter, r.left(), from, r.left() + width - 1, to, colour);
        fillLine(painter, r.right() - width + 1, from, r.right(), to, colour);
    });
}

// The focus ring of a control while the switch scan rests: dashes of this length instead of the
// solid ring, plainly unlike a live highlight and as plain to see.
inline constexpr int kRestingRingDash = 6;
