/*
 * Looks up one key in the text of an INI file and reads such a value as milliseconds. iniValue
 * goes through the text once, line by line, remembering only whether the current group is the
 * wanted one and the last value found.
 */
#include "desktop/settings/ini_settings.h"

#include <charconv>

namespace {

std::string_view trimmed(std::string_view text)
{
    // The carriage return is among the trimmed characters so that lines ending in CR LF compare
    // like others.
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// A name less KDE's flags: "DoubleClickInterval[$i]" is "DoubleClickInterval".
std::string_view withoutFlags(std::string_view name)
{
    const auto flags = name.find("[$");
    return trimmed(flags == std::string_view::npos ? name : name.substr(0, flags));
}

}  // namespace

std::optional<std::string> iniValue(std::string_view text, std::string_view group,
                                    std::string_view key)
{
    std::optional<std::string> value;
    bool inGroup = false;
    while (!text.empty()) {
        const auto end = text.find('\n');
        const std::string_view line = trimmed(text.substr(0, end));
        // A last line without a newline is still read; the text then becomes empty, which ends the
        // loop.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        if (line.empty() || line.front() == '#' || line.front() == ';')
            continue;
        if (line.front() == '[') {
            // "[Group]", or "[Group][$i]" with KDE's flags.
            const auto close = line.find(']');
            // The name ends at the first closing bracket, so "[KDE][$i]" gives "KDE". A header
            // without one leaves the group.
            inGroup = close != std::string_view::npos && line.substr(1, close - 1) == group;
            continue;
        }
        const auto equals = line.find('=');
        if (inGroup && equals != std::string_view::npos &&
            withoutFlags(line.substr(0, equals)) == key)
            value = std::string(trimmed(line.substr(equals + 1)));
    }
    return value;
}

std::optional<int> positiveMilliseconds(std::string_view value)
{
    int number = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    // from_chars stops at the first character that is no digit, so "400ms" is caught by the end
    // check, and a number too large for int by the error.
    if (error != std::errc{} || end != value.data() + value.size() || number <= 0)
        return std::nullopt;
    return number;
}
