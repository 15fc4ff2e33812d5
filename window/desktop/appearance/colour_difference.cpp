/*
 * Tells how different two colours look by converting both to CIELAB and returning the
 * straight-line distance between them: 0 for equal colours, about 100 for black against white,
 * with alpha ignored.
 */
#include "desktop/appearance/colour_difference.h"

#include <array>
#include <cmath>

namespace {

// sRGB to CIE XYZ (D65), then to CIELAB.
std::array<double, 3> Lab(const QColor& colour)
{
    const auto linear = [](double c) {
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const double r = linear(colour.redF());
    const double g = linear(colour.greenF());
    const double b = linear(colour.blueF());
    // Relative to the D65 white point.
    const double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047;
    const double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
    const double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
    const auto f = [](double t) {
        constexpr double kDelta = 6.0 / 29.0;
        // The cube root is infinitely steep at 0, so dark values take a straight line; both
        // branches give 6/29 where they meet, at t = (6/29)^3.
        return t > kDelta * kDelta * kDelta ? std::cbrt(t) : t / (3 * kDelta * kDelta) + 4.0 / 29.0;
    };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

}  // namespace

double ColourDifference(const QColor& a, const QColor& b)
{
    const std::array<double, 3> la = Lab(a);
    const std::array<double, 3> lb = Lab(b);
    return std::hypot(la[0] - lb[0], la[1] - lb[1], la[2] - lb[2]);
}
