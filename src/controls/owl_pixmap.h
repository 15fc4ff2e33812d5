#pragma once

#include <QPixmap>

// The owl of the help box at 96 DPI, decoded from its GIF when the program is built.
const QPixmap& owlPixmap();

// The owl for a screen of the given device-pixel ratio, drawn from its SVG (assets/owl.svg, from
// which the GIF is drawn too): the owl's logical size times the ratio in device pixels, marked
// with the ratio. Where Qt has an SVG image plugin (Linux), the SVG is rendered at that
// resolution; elsewhere (Windows, the browser) the owl drawn from it when the program was built,
// at the ratios screens have, is taken at the nearest ratio at least as large and scaled down to
// this one. A null pixmap where neither is there.
QPixmap owlForPixelRatio(qreal ratio);
