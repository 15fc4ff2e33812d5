#include "fonts.h"

#include <QHash>

const QFont& FontOf(const Layout::FontSpec& spec)
{
    static QHash<const Layout::FontSpec*, QFont> cache;
    auto it = cache.find(&spec);
    if (it == cache.end()) {
        QFont font(QString::fromLatin1(spec.family));
        font.setPixelSize(spec.pixelSize);
        font.setItalic(spec.italic);
        // Whole-pixel glyph advances, as the desktop the layout was drawn on gives them: with
        // them the board's texts are exactly as wide as the layout expects.
        font.setHintingPreference(QFont::PreferFullHinting);
        // Where Arial or Times New Roman are missing, fall back to a face of the same kind.
        font.setStyleHint(font.family().startsWith(QLatin1String("Times")) ? QFont::Serif
                                                                          : QFont::SansSerif);
        it = cache.insert(&spec, font);
    }
    return *it;
}
