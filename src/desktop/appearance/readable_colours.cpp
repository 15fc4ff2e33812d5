/*
 * Decides which desktop colours may replace the light defaults, by contrast and by distance
 * between colours. The text is settled first, then the face against that text, and readableCaption
 * takes the resulting pair as given. Nothing is kept between calls.
 */
#include "desktop/appearance/readable_colours.h"

#include "desktop/appearance/colour_measures.h"

#include <algorithm>
#include <initializer_list>

DesktopColours readableColours(const DesktopColours& desktop, const DesktopColours& defaults,
                               std::span<const QColor> fixedBackgrounds, const QColor& board)
{
    const auto readsEverywhere = [&](const QColor& text) {
        return std::ranges::all_of(fixedBackgrounds, [&](const QColor& background) {
            return isReadableOn(text, background);
        });
    };
    DesktopColours chosen = defaults;
    if (readsEverywhere(desktop.windowText))
        chosen.windowText = desktop.windowText;
    const bool standsOut = colourDifference(desktop.buttonFace, board) >=
                           colourDifference(defaults.buttonFace, board);
    // Tested with the text already chosen, not the desktop's: a light face can stay although the
    // desktop's text gave way to the default.
    if (standsOut && isReadableOn(chosen.windowText, desktop.buttonFace))
        chosen.buttonFace = desktop.buttonFace;
    // The desktop's text may read on the fixed backgrounds and yet not on the default face.
    if (!isReadableOn(chosen.windowText, chosen.buttonFace))
        chosen.windowText = defaults.windowText;
    return chosen;
}

QColor readableCaption(const std::optional<QColor>& desktop, const QColor& fixed,
                       const DesktopColours& chosen, const QColor& defaultFace,
                       const QColor& board, const QColor& red)
{
    if (!desktop)
        return fixed;
    // The default face's own distance from the board is the yardstick, so it moves with the
    // defaults.
    const double apart = colourDifference(defaultFace, board);
    const bool standsApart = std::ranges::all_of(
        std::initializer_list<QColor>{board, chosen.buttonFace, red},
        [&](const QColor& other) { return colourDifference(*desktop, other) >= apart; });
    constexpr double kEnhancedContrast = 7.0;
    // By WCAG's formula, 7 : 1 against black needs a relative luminance of 0.30: (0.30 + 0.05) /
    // 0.05 = 7.
    const bool light = contrastRatio(QColor(0, 0, 0), *desktop) >= kEnhancedContrast;
    return light && standsApart && isReadableOn(chosen.windowText, *desktop) ? *desktop : fixed;
}
