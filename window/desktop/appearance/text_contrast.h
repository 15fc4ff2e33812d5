#pragma once

#include <QColor>

// How well a text of one colour reads on a background of another, measured as WCAG does: the
// ratio of the two colours' relative luminances, each plus 0.05, from 1 (the same) to 21 (black
// on white).
double ContrastRatio(const QColor& a, const QColor& b);

// The contrast WCAG asks of normal-sized text; the window's texts are all of that size.
inline constexpr double kMinimumTextContrast = 4.5;

inline bool IsReadableOn(const QColor& text, const QColor& background)
{
    return ContrastRatio(text, background) >= kMinimumTextContrast;
}
