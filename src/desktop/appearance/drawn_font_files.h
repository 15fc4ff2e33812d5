#pragma once

// Qt lists every face that fontconfig knows before it draws the first frame: with a full desktop's
// fonts (thousands of faces) that costs more than the rest of the start-up together. The window
// draws with three fonts only, so before the QApplication exists fontconfig is made to know only
// the files it picks for them (and any it would fall back to for a letter they lack). The
// configuration is the system's own otherwise (FONTCONFIG_FILE's where that is set), its rules and
// the user's included: hinting, antialiasing and substitutions stay as they are, and each font
// resolves to the same face as with every font known.

// Loads the system's fontconfig configuration, limits it to the files that the layout's fonts
// pick, and makes it the current one; where no file is picked, the configuration stays whole.
// Before QApplication.
void useOnlyDrawnFontFiles();
