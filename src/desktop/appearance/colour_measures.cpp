#include "desktop/appearance/colour_measures.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// A colour's sRGB channels, 0 to 1, as linear light.
struct LinearRgb {
    double r;
    double g;
    double b;
};

LinearRgb linear(const QColor& colour)
{
    const auto channel = [](double c) {
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = colour.toRgb();
    return {channel(rgb.redF()), channel(rgb.greenF()), channel(rgb.blueF())};
}

// The Y of CIE XYZ (D65), which WCAG calls relative luminance.
double luminance(const LinearRgb& c) { return 0.2126 * c.r + 0.7152 * c.g + 0.0722 * c.b; }

// sRGB to CIE XYZ (D65), then to CIELAB.
std::array<double, 3> lab(const QColor& colour)
{
    const LinearRgb c = linear(colour);
    // Relative to the D65 white point.
    const double x = (0.4124 * c.r + 0.3576 * c.g + 0.1805 * c.b) / 0.95047;
    const double y = luminance(c);
    const double z = (0.0193 * c.r + 0.1192 * c.g + 0.9505 * c.b) / 1.08883;
    const auto f = [](double t) {
        constexpr double kDelta = 6.0 / 29.0;
        return t > kDelta * kDelta * kDelta ? std::cbrt(t) : t / (3 * kDelta * kDelta) + 4.0 / 29.0;
    };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

}  // namespace

double contrastRatio(const QColor& a, const QColor& b)
{
    const double la = luminance(linear(a));
    const double lb = luminance(linear(b));
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

double colourDifference(const QColor& a, const QColor& b)
{
    const std::array<double, 3> la = lab(a);
    const std::array<double, 3> lb = lab(b);
    return std::hypot(la[0] - lb[0], la[1] - lb[1], la[2] - lb[2]);
}
