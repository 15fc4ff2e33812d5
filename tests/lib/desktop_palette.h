#pragma once

#include <QApplication>
#include <QColor>
#include <QPalette>
#include <QRgb>

// The palettes a desktop may hand the window, for the tests that render it under each. All
// three colours 0 stand for the palette the application started with.
namespace DesktopPalette {

inline const QPalette& start()
{
    static const QPalette palette = QApplication::palette();
    return palette;
}

inline QPalette of(QRgb window, QRgb button, QRgb text)
{
    if (window == 0 && button == 0 && text == 0)
        return start();
    QPalette palette{QColor(button), QColor(window)};
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        palette.setColor(role, QColor(text));
    palette.setColor(QPalette::Base, QColor(window));
    return palette;
}

}  // namespace DesktopPalette
