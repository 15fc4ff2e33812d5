/*
 * Turns a colour role into a QColor: four are fixed, while button face and window text are read
 * from the application's palette at each call.
 */
#include "colours.h"

#include <QGuiApplication>
#include <QPalette>

QColor ColourOf(ColourRole role)
{
    switch (role) {
    case ColourRole::clWhite: return {255, 255, 255};
    case ColourRole::clBtnFace: return QGuiApplication::palette().color(QPalette::Button);
    case ColourRole::clInactiveCaption: return {0xBF, 0xCD, 0xDB};
    case ColourRole::clRed: return {255, 0, 0};
    case ColourRole::clMaroon: return {128, 0, 0};
    case ColourRole::clWindowText: return QGuiApplication::palette().color(QPalette::WindowText);
    }
    // Reached only by a value outside the cases; the result is an invalid QColor.
    return {};
}
