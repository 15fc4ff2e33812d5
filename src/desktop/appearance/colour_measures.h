#pragma once

#include <QColor>

// How two colours look side by side, measured from their light: sRGB's channels as linear light,
// once, for both measures.

// How well a text of one colour reads on a background of another, measured as WCAG does: the
// ratio of the two colours' relative luminances, each plus 0.05, from 1 (the same) to 21 (black
// on white).
double contrastRatio(const QColor& a, const QColor& b);

// The contrast WCAG asks of normal-sized text; the window's texts are all of that size.
inline constexpr double kMinimumTextContrast = 4.5;

inline bool isReadableOn(const QColor& text, const QColor& background)
{
    return contrastRatio(text, background) >= kMinimumTextContrast;
}

// How far apart two colours look, as CIE's 1976 colour difference measures it: the distance of the
// two in CIELAB (D65 white), about 1 where the two can just be told apart side by side and 100
// between black and white. Unlike a contrast of luminances, it counts hue too: yellow stands far
// from white although about as light.
double colourDifference(const QColor& a, const QColor& b);
