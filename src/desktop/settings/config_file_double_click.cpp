/*
 * Finds a double-click time in a desktop's settings files and hands it to Qt's style hints. The
 * candidate paths come in order of precedence, each file becomes a text or nothing, and iniValue
 * searches the texts in that same order.
 */
#include "desktop/settings/config_file_double_click.h"

#include "desktop/settings/config_files.h"
#include "desktop/settings/ini_settings.h"

#include <QGuiApplication>
#include <QStyleHints>

#include <fstream>
#include <vector>

namespace {

// A settings file takes a few kilobytes; anything past 1 MiB is not one.
constexpr std::streamsize kMaxFileBytes = 1 << 20;

std::optional<std::string> fileText(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    std::string text(static_cast<std::size_t>(kMaxFileBytes), '\0');
    file.read(text.data(), kMaxFileBytes);
    // The buffer starts at the full 1 MiB, so it is cut to the bytes really read; otherwise a
    // short file's text would end in a long run of NULs.
    text.resize(static_cast<std::size_t>(file.gcount()));
    return text;
}

}  // namespace

std::optional<int> doubleClickTimeIn(std::span<const std::optional<std::string>> texts,
                                     const SettingsKey& setting)
{
    for (const std::optional<std::string>& text : texts) {
        if (!text)
            continue;
        // The search ends at the first text that sets the key, even to a bad value: with "0" in
        // the first file and "400" in the second, the result is nothing, not 400.
        if (const std::optional<std::string> value = iniValue(*text, setting.group, setting.key))
            return positiveMilliseconds(*value);
    }
    return std::nullopt;
}

std::optional<int> configFileDoubleClickTime(const SettingsKey& setting)
{
    std::vector<std::optional<std::string>> texts;
    for (const std::string& path : configFilePaths(setting.file))
        texts.push_back(fileText(path));
    return doubleClickTimeIn(texts, setting);
}

void takeConfigFileDoubleClickTime(const SettingsKey& setting)
{
    if (const std::optional<int> milliseconds = configFileDoubleClickTime(setting))
        QGuiApplication::styleHints()->setMouseDoubleClickInterval(*milliseconds);
}
