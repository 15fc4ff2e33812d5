#include "desktop/window_keeping/desktop_entry.h"

#include "desktop/window_keeping/desktop_entry_native.h"

#include <QGuiApplication>
#include <QIcon>
#include <QWidget>

void NameDesktopEntry() { QGuiApplication::setDesktopFileName(QString::fromLatin1(kDesktopEntry)); }

void ShowAsTheProgram(QWidget& window, const QPixmap& owl)
{
    window.setWindowIcon(ProgramIcon(owl));
    NameEntryOnWindow(window);
}
