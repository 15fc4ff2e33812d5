#pragma once

#include "window_layout.h"

#include <span>
#include <string>
#include <vector>

// Qt lists every face that fontconfig knows before it draws the first frame: with a full desktop's
// fonts (thousands of faces) that costs more than the rest of the start-up together. The window
// draws with three fonts only, so before the QApplication exists fontconfig is made to know only
// the files it picks for them (and any it would fall back to for a letter they lack). The
// configuration is the system's own otherwise, its rules and the user's included: hinting,
// antialiasing and substitutions stay as they are, and each font resolves to the same face as
// with every font known.

// A font file fontconfig picks, and the face within it.
struct FontFile {
    std::string path;
    int index = 0;
    bool operator==(const FontFile&) const = default;
};

// The files that the system's full fontconfig configuration (FONTCONFIG_FILE's where that is set)
// picks for the fonts, in the order first picked; empty where fontconfig has no configuration or
// no fonts.
std::vector<FontFile> DrawnFontFiles(std::span<const Layout::FontSpec* const> fonts);

// Makes fontconfig's current configuration the system's, knowing only the files the layout's fonts
// pick. Leaves the configuration as it is where those cannot be found. Before QApplication.
void UseOnlyDrawnFontFiles();
