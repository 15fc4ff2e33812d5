#pragma once

#include <QRgb>

#include <algorithm>
#include <cmath>

// WCAG's relative luminance and contrast ratio, written out here from their definition, for the
// tests that measure colours on the rendered window; independent of the program's own.
namespace MeasuredContrast {

inline double luminance(QRgb rgb)
{
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(rgb)) + 0.7152 * linear(qGreen(rgb)) +
           0.0722 * linear(qBlue(rgb));
}

inline double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace MeasuredContrast
