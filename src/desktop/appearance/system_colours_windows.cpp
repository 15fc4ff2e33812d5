/*
 * Asks Windows for the caption colour on each call and unpacks the COLORREF's channels.
 */
#include "desktop/appearance/system_colours.h"

#include <windows.h>

std::optional<QColor> systemInactiveCaption()
{
    const COLORREF colour = GetSysColor(COLOR_INACTIVECAPTION);
    return QColor(GetRValue(colour), GetGValue(colour), GetBValue(colour));
}
