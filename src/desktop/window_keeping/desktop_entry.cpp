/*
 * Names the program's desktop entry to Qt and dresses its window, leaving what differs between
 * window systems to programIcon and nameEntryOnWindow.
 */
#include "desktop/window_keeping/desktop_entry.h"

#include "desktop/window_keeping/desktop_entry_native.h"

#include <QGuiApplication>
#include <QIcon>
#include <QWidget>

void nameDesktopEntry() { QGuiApplication::setDesktopFileName(QString::fromLatin1(kDesktopEntry)); }

void showAsTheProgram(QWidget& window, const QPixmap& owl)
{
    window.setWindowIcon(programIcon(owl));
    nameEntryOnWindow(window);
}
