#pragma once

#include <QColor>

// How far apart two colours look, as CIE's 1976 colour difference measures it: the distance of the
// two in CIELAB (D65 white), about 1 where the two can just be told apart side by side and 100
// between black and white. Unlike a contrast of luminances, it counts hue too: yellow stands far
// from white although about as light.
double ColourDifference(const QColor& a, const QColor& b);
