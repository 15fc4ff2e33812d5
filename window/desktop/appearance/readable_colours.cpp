/*
 * Picks the window's text and button face colours, taking a desktop colour only where it passes
 * the readability and distance tests and keeping the default otherwise.
 */
#include "desktop/appearance/readable_colours.h"

#include "desktop/appearance/colour_difference.h"
#include "desktop/appearance/text_contrast.h"

#include <algorithm>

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
    // A desktop face 12 from the board loses to a default face 15 from it; an equal distance
    // passes.
    const bool standsOut = ColourDifference(desktop.buttonFace, board) >=
                           ColourDifference(defaults.buttonFace, board);
    if (standsOut && IsReadableOn(chosen.windowText, desktop.buttonFace))
        chosen.buttonFace = desktop.buttonFace;
    // The desktop's text may read on the fixed backgrounds and yet not on the default face.
    if (!IsReadableOn(chosen.windowText, chosen.buttonFace))
        chosen.windowText = defaults.windowText;
    // The last fallback can only meet the default face, since a desktop face is taken only with a
    // text that reads on it.
    return chosen;
}
