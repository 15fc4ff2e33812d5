#include "desktop/appearance/drawn_font_files.h"

#include "layout/window_layout.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// A font file fontconfig picks, and the face within it.
struct FontFile {
    std::string path;
    int index = 0;
    bool operator==(const FontFile&) const = default;
};

struct DestroyConfig {
    void operator()(FcConfig* config) const { FcConfigDestroy(config); }
};
struct DestroyPattern {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
struct DestroyFontSet {
    void operator()(FcFontSet* set) const { FcFontSetDestroy(set); }
};
struct DestroyCharSet {
    void operator()(FcCharSet* set) const { FcCharSetDestroy(set); }
};
using Config = std::unique_ptr<FcConfig, DestroyConfig>;
using Pattern = std::unique_ptr<FcPattern, DestroyPattern>;
using FontSet = std::unique_ptr<FcFontSet, DestroyFontSet>;
using CharSet = std::unique_ptr<FcCharSet, DestroyCharSet>;

// The letters the window's texts are made of: printable ASCII (digits, signs, brackets) and the
// Russian alphabet. A face that lacks one of them is drawn with a fallback for it.
CharSet windowLetters()
{
    CharSet letters(FcCharSetCreate());
    for (FcChar32 c = 0x20; c <= 0x7E; ++c)
        FcCharSetAddChar(letters.get(), c);
    for (FcChar32 c = 0x410; c <= 0x44F; ++c)
        FcCharSetAddChar(letters.get(), c);
    FcCharSetAddChar(letters.get(), 0x401);  // Ё
    FcCharSetAddChar(letters.get(), 0x451);  // ё
    return letters;
}

// The pattern Qt asks fontconfig with for a font of that family, slant and size, at normal weight.
Pattern requestFor(FcConfig* config, const Layout::FontSpec& font)
{
    Pattern pattern(FcPatternCreate());
    FcPatternAddString(pattern.get(), FC_FAMILY,
                       reinterpret_cast<const FcChar8*>(font.family));  // NOLINT(*-reinterpret-cast)
    FcPatternAddInteger(pattern.get(), FC_SLANT, font.italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, FC_WEIGHT_REGULAR);
    FcPatternAddDouble(pattern.get(), FC_PIXEL_SIZE, font.pixelSize);
    FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    return pattern;
}

void addFile(std::vector<FontFile>& files, const FcPattern* font)
{
    FcChar8* path = nullptr;
    int index = 0;
    if (FcPatternGetString(font, FC_FILE, 0, &path) != FcResultMatch)
        return;
    FcPatternGetInteger(font, FC_INDEX, 0, &index);
    FontFile file{reinterpret_cast<const char*>(path), index};  // NOLINT(*-reinterpret-cast)
    if (std::ranges::find(files, file) == files.end())
        files.push_back(std::move(file));
}

// The file the font matches, and where it lacks some of the window's letters, the next files in
// fontconfig's order that have them.
void addFilesFor(std::vector<FontFile>& files, FcConfig* config, const Layout::FontSpec& font)
{
    const Pattern request = requestFor(config, font);
    FcResult result = FcResultNoMatch;
    const Pattern match(FcFontMatch(config, request.get(), &result));
    if (!match)
        return;
    addFile(files, match.get());
    CharSet missing = windowLetters();
    FcCharSet* charset = nullptr;
    if (FcPatternGetCharSet(match.get(), FC_CHARSET, 0, &charset) == FcResultMatch)
        missing.reset(FcCharSetSubtract(missing.get(), charset));
    if (FcCharSetCount(missing.get()) == 0)
        return;
    const FontSet sorted(FcFontSort(config, request.get(), FcFalse, nullptr, &result));
    if (!sorted)
        return;
    for (int i = 0; i < sorted->nfont && FcCharSetCount(missing.get()) > 0; ++i) {
        const FcPattern* candidate = sorted->fonts[i];  // NOLINT(*-pointer-arithmetic)
        if (FcPatternGetCharSet(candidate, FC_CHARSET, 0, &charset) != FcResultMatch)
            continue;
        CharSet rest(FcCharSetSubtract(missing.get(), charset));
        if (FcCharSetCount(rest.get()) == FcCharSetCount(missing.get()))
            continue;
        addFile(files, candidate);
        missing = std::move(rest);
    }
}

std::string xmlEscaped(const std::string& text)
{
    std::string escaped;
    for (const char c : text) {
        switch (c) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        default: escaped += c;
        }
    }
    return escaped;
}

// Every face rejected but those of the files: fontconfig then lists no other while it builds its
// set of fonts (from its caches, as always).
std::string selectionOf(const std::vector<FontFile>& files)
{
    std::string xml = "<?xml version=\"1.0\"?><fontconfig><selectfont><acceptfont>";
    for (const FontFile& file : files)
        xml += "<pattern><patelt name=\"file\"><string>" + xmlEscaped(file.path) +
               "</string></patelt><patelt name=\"index\"><int>" + std::to_string(file.index) +
               "</int></patelt></pattern>";
    xml += "</acceptfont><rejectfont><pattern/></rejectfont></selectfont></fontconfig>";
    return xml;
}

}  // namespace

void useOnlyDrawnFontFiles()
{
    const Config config(FcInitLoadConfigAndFonts());
    if (!config)
        return;
    std::vector<FontFile> files;
    for (const Layout::FontSpec* font : Layout::kFonts)
        addFilesFor(files, config.get(), *font);
    const std::string selection = selectionOf(files);
    // The font set built again with the selection: from the caches fontconfig has loaded already,
    // and with the configuration parsed once.
    if (!files.empty() &&
        FcConfigParseAndLoadFromMemory(
            config.get(), reinterpret_cast<const FcChar8*>(selection.c_str()),  // NOLINT
            FcTrue) &&
        FcConfigBuildFonts(config.get())) {
        // The window's fonts do not change while it runs: no rescans of the font folders.
        FcConfigSetRescanInterval(config.get(), 0);
    }
    // The current configuration holds a reference of its own.
    FcConfigSetCurrent(config.get());
}
