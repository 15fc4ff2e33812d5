#include "desktop/appearance/readable_colours.h"

#include "desktop/appearance/colour_measures.h"

#include <algorithm>
#include <initializer_list>

DesktopColours ReadableColours(const DesktopColours& desktop, const DesktopColours& defaults,
                               std::span<const QColor> fixedBackgrounds, const QColor& board)
{
    const auto readsEverywhere = [&](const QColor& text) {
        return std::ranges::all_of(fixedBackgrounds, [&](const QColor& background) {
            return IsReadableOn(text, background);
        });
    };
    DesktopColours chosen = defaults;
    if (readsEverywhere(desktop.windowText))
        chosen.windowText = desktop.windowText;
    const bool standsOut = ColourDifference(desktop.buttonFace, board) >=
                           ColourDifference(defaults.buttonFace, board);
    if (standsOut && IsReadableOn(chosen.windowText, desktop.buttonFace))
        chosen.buttonFace = desktop.buttonFace;
    // The desktop's text may read on the fixed backgrounds and yet not on the default face.
    if (!IsReadableOn(chosen.windowText, chosen.buttonFace))
        chosen.windowText = defaults.windowText;
    return chosen;
}

QColor ReadableCaption(const std::optional<QColor>& desktop, const QColor& fixed,
                       const DesktopColours& chosen, const QColor& defaultFace,
                       const QColor& board, const QColor& red)
{
    if (!desktop)
        return fixed;
    const double apart = ColourDifference(defaultFace, board);
    const bool standsApart = std::ranges::all_of(
        std::initializer_list<QColor>{board, chosen.buttonFace, red},
        [&](const QColor& other) { return ColourDifference(*desktop, other) >= apart; });
    constexpr double kEnhancedContrast = 7.0;
    const bool light = ContrastRatio(QColor(0, 0, 0), *desktop) >= kEnhancedContrast;
    return light && standsApart && IsReadableOn(chosen.windowText, *desktop) ? *desktop : fixed;
}
