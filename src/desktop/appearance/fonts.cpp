#include "desktop/appearance/fonts.h"

#include <QFontDatabase>
#include <QHash>

namespace {

// The layout's family if it is installed, else an installed twin, else the layout's family for
// fontconfig to substitute.
QString installedFamily(const char* family)
{
    static const QStringList installed = QFontDatabase::families();
    const auto isInstalled = [](const QString& name) {
        return installed.contains(name, Qt::CaseInsensitive);
    };
    QString wanted = QString::fromLatin1(family);
    if (isInstalled(wanted))
        return wanted;
    for (const MetricTwins& entry : kMetricTwins) {
        if (wanted != QLatin1String(entry.family))
            continue;
        for (const char* twin : entry.twins)
            if (isInstalled(QString::fromLatin1(twin)))
                return QString::fromLatin1(twin);
    }
    return wanted;
}

}  // namespace

const QFont& fontOf(const Layout::FontSpec& layoutFont)
{
    static QHash<const Layout::FontSpec*, QFont> cache;
    auto it = cache.find(&layoutFont);
    if (it == cache.end()) {
        QFont font(installedFamily(layoutFont.family));
        font.setPixelSize(layoutFont.pixelSize);
        font.setItalic(layoutFont.italic);
        // Whole-pixel glyph advances, as the desktop the layout was drawn on gives them: with
        // them the board's texts are exactly as wide as the layout expects.
        font.setHintingPreference(QFont::PreferFullHinting);
        // No style hint: where neither the font nor a twin is installed, fontconfig's own aliases
        // choose, and they prefer the other faces drawn to the same metrics (URW's Nimbus Sans
        // and Nimbus Roman) before a face that is merely of the same kind; a hint would put its
        // generic family (DejaVu, wider) first.
        it = cache.insert(&layoutFont, font);
    }
    return *it;
}
