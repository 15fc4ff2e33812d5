#pragma once

#include <optional>
#include <span>
#include <string>

// The double-click time that a Qt-based desktop keeps in its own settings files, which Qt reads
// only through the desktop's platform theme: KDE Plasma's "DoubleClickInterval" in the [KDE]
// group of kdeglobals, LXQt's "doubleClickInterval" in the [Qt] group of lxqt/lxqt.conf.

struct SettingsKey {
    const char* file;  // relative to the settings folders
    const char* group;
    const char* key;
};
inline constexpr SettingsKey kKdeDoubleClick{"kdeglobals", "KDE", "DoubleClickInterval"};
inline constexpr SettingsKey kLxqtDoubleClick{"lxqt/lxqt.conf", "Qt", "doubleClickInterval"};

// The time in milliseconds that the files' texts give (nothing for a missing file), the user's
// first: as KDE and Qt read them, the first file that sets the key decides, and a value that is
// not a positive number there gives none.
std::optional<int> doubleClickTimeIn(std::span<const std::optional<std::string>> texts,
                                     const SettingsKey& setting);

// The same from the files where this process's environment puts them.
std::optional<int> configFileDoubleClickTime(const SettingsKey& setting);

// Takes that time as the application's where the files give one; otherwise leaves Qt's. Once the
// application exists.
void takeConfigFileDoubleClickTime(const SettingsKey& setting);
