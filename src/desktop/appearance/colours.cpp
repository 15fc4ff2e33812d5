/*
 * Turns colour roles into colours and builds the window's palette, both from one shared decision,
 * so that cells and buttons agree. The decision takes the application palette's button face and
 * window text through readableColours, then judges the inactive title bar's colour against the
 * pair that came out. It is kept in static state until the palette's cache key changes. That state
 * has no lock, so calls belong on the GUI thread.
 */
#include "desktop/appearance/colours.h"

#include "desktop/appearance/readable_colours.h"
#include "desktop/appearance/system_colours.h"

#include <QGuiApplication>

#include <array>

namespace {

// Gives an invalid QColor for TaskFace and Text, which have no fixed value; colourOf answers those
// two before it comes here. The AnswerFace value is only the fallback for the title bar's colour,
// so drawing code gets that role through colourOf.
QColor fixedColour(ColourRole role)
{
    switch (role) {
    case ColourRole::Background: return {255, 255, 255};
    case ColourRole::AnswerFace: return {0xBF, 0xCD, 0xDB};
    case ColourRole::Wrong: return {255, 0, 0};
    case ColourRole::Heading: return {128, 0, 0};
    case ColourRole::TaskFace:
    case ColourRole::Text: break;
    }
    return {};
}

// The light palette of the reference desktop (Fusion's, on a desktop without a theme), in the
// roles that a push button is painted with. Written out: a style's own standard palette is the
// desktop theme's where there is one.
const QPalette& lightPalette()
{
    struct RoleColour {
        QPalette::ColorRole role;
        QRgb rgb;
    };
    static constexpr RoleColour kLight[] = {
        {QPalette::Window, 0xEFEFEF},    {QPalette::WindowText, 0x000000},
        {QPalette::Button, 0xEFEFEF},    {QPalette::ButtonText, 0x000000},
        {QPalette::Light, 0xFFFFFF},     {QPalette::Midlight, 0xCACACA},
        {QPalette::Mid, 0xB8B8B8},       {QPalette::Dark, 0x9F9F9F},
        {QPalette::Shadow, 0x767676},    {QPalette::Base, 0xFFFFFF},
        {QPalette::Text, 0x000000},      {QPalette::Highlight, 0x308CC6},
        {QPalette::HighlightedText, 0xFFFFFF},
    };
    static const QPalette palette = [] {
        QPalette light;
        // QColor(QRgb) ignores the alpha byte, so 0xEFEFEF, whose top byte is zero, still comes
        // out opaque. Without a group, setColor fills the active, inactive and disabled groups
        // alike.
        for (const RoleColour& entry : kLight)
            light.setColor(entry.role, QColor(entry.rgb));
        return light;
    }();
    return palette;
}

struct Resolved {
    qint64 paletteKey = 0;
    DesktopColours colours;
    QColor inactiveCaption;
    bool desktopFace = false;  // the desktop's button face is used
};

// Decided again whenever the application's palette is another one.
const Resolved& current()
{
    static Resolved resolved;
    // A flag of its own, so that the first call decides even if the palette's key equals the
    // initial 0.
    static bool decided = false;
    const QPalette palette = QGuiApplication::palette();
    if (decided && palette.cacheKey() == resolved.paletteKey)
        return resolved;
    // The backgrounds the window's texts stand on, besides the button face.
    static const std::array<QColor, 3> fixedBackgrounds{fixedColour(ColourRole::Background),
                                                        fixedColour(ColourRole::AnswerFace),
                                                        fixedColour(ColourRole::Wrong)};
    const DesktopColours desktop{palette.color(QPalette::Button),
                                 palette.color(QPalette::WindowText)};
    const DesktopColours defaults{lightPalette().color(QPalette::Button), QColor(0, 0, 0)};
    resolved.colours =
        readableColours(desktop, defaults, fixedBackgrounds, fixedColour(ColourRole::Background));
    // Compared by value: a desktop whose face equals the default one counts as used, and
    // windowPalette then keeps the application's palette.
    resolved.desktopFace = resolved.colours.buttonFace == desktop.buttonFace;
    // After the colours are settled, since the caption has to stand apart from the face chosen and
    // carry the text chosen, which may not be the desktop's.
    resolved.inactiveCaption = readableCaption(
        systemInactiveCaption(), fixedColour(ColourRole::AnswerFace), resolved.colours,
        defaults.buttonFace, fixedColour(ColourRole::Background), fixedColour(ColourRole::Wrong));
    resolved.paletteKey = palette.cacheKey();
    decided = true;
    return resolved;
}

}  // namespace

QColor colourOf(ColourRole role)
{
    switch (role) {
    case ColourRole::TaskFace: return current().colours.buttonFace;
    case ColourRole::Text: return current().colours.windowText;
    case ColourRole::AnswerFace: return current().inactiveCaption;
    default: return fixedColour(role);
    }
}

QPalette windowPalette()
{
    const Resolved& resolved = current();
    QPalette palette = resolved.desktopFace ? QGuiApplication::palette() : lightPalette();
    // The text is set even on the desktop's own palette, whose ButtonText may differ from the
    // WindowText that was tested. The disabled group keeps what the base palette gives it.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Button, resolved.colours.buttonFace);
        palette.setColor(group, QPalette::ButtonText, resolved.colours.windowText);
    }
    return palette;
}
