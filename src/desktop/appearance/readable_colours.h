#pragma once

#include <QColor>

#include <optional>
#include <span>

// The two colours the window takes from the desktop: the button face (task cells, matched answer
// cells, push buttons) and the window text (every text but the help heading, and the counters'
// borders).
struct DesktopColours {
    QColor buttonFace;
    QColor windowText;
};

// The window's backgrounds are fixed light colours, so its texts must be dark whatever the
// desktop says. The desktop's window text is taken only where it reads on every fixed background
// the texts stand on (fixedBackgrounds: white, the answers' blue-grey, a wrong answer's red), its
// button face only where that text reads on it too, and where the face stands out from the
// board's background (white) at least as far as the default face does, so that the task cells
// stay apart from the blank ones (KDE Plasma's near-white #FCFCFC does not); otherwise the light
// defaults stand in. A dark theme's light text and dark button face thus give way to black on
// the light face, while a light desktop's own colours, a high-contrast black on yellow among
// them, stay.
DesktopColours readableColours(const DesktopColours& desktop, const DesktopColours& defaults,
                               std::span<const QColor> fixedBackgrounds, const QColor& board);

// The colour of the answer cells at start and of the matched tasks: the desktop's inactive title
// bar where it has one (Windows), the fixed one otherwise. The desktop's is taken only where it is
// a light colour like the window's other backgrounds (black reads on it at WCAG's enhanced 7 : 1,
// which the classic mid-grey does not), the window text reads on it, and it stands as far apart
// from the board's background, from the button face and from a wrong answer's red as the default
// face stands from the board, so that the answers stay apart from the blank cells, the tasks and
// the misses; otherwise the fixed one stands in.
QColor readableCaption(const std::optional<QColor>& desktop, const QColor& fixed,
                       const DesktopColours& chosen, const QColor& defaultFace,
                       const QColor& board, const QColor& red);
