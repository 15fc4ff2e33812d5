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

std::optional<std::string> FileText(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    std::string text(static_cast<std::size_t>(kMaxFileBytes), '\0');
    file.read(text.data(), kMaxFileBytes);
    text.resize(static_cast<std::size_t>(file.gcount()));
    return text;
}

}  // namespace

std::optional<int> DoubleClickTimeIn(std::span<const std::optional<std::string>> texts,
                                     const SettingsKey& setting)
{
    for (const std::optional<std::string>& text : texts) {
        if (!text)
            continue;
        if (const std::optional<std::string> value = IniValue(*text, setting.group, setting.key))
            return PositiveMilliseconds(*value);
    }
    return std::nullopt;
}

std::optional<int> ConfigFileDoubleClickTime(const SettingsKey& setting)
{
    std::vector<std::optional<std::string>> texts;
    for (const std::string& path : ConfigFilePaths(setting.file))
        texts.push_back(FileText(path));
    return DoubleClickTimeIn(texts, setting);
}

void TakeConfigFileDoubleClickTime(const SettingsKey& setting)
{
    if (const std::optional<int> milliseconds = ConfigFileDoubleClickTime(setting))
        QGuiApplication::styleHints()->setMouseDoubleClickInterval(*milliseconds);
}
