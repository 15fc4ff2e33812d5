#include "desktop/appearance/drawn_font_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>

namespace {

// The faces compiled into the page (desktop/CMakeLists.txt), made known to Qt as the
// application's own fonts: the page has no fonts of the system's to choose from.
void addDrawnFaces()
{
    const QDir faces(QStringLiteral(":/kvadreli/fonts"));
    for (const QString& file : faces.entryList(QDir::Files))
        QFontDatabase::addApplicationFont(faces.filePath(file));
}

}  // namespace

// Called before QApplication, as on the desktop; the fonts are added as soon as the application
// exists, before any window asks for one.
void useOnlyDrawnFontFiles() { qAddPreRoutine(addDrawnFaces); }
