#pragma once

#include <optional>
#include <string>
#include <string_view>

// Reading the desktop settings files written in the INI form that KDE's kdeglobals and Qt's
// QSettings (LXQt's lxqt.conf) share: "[Group]" lines, then "key=value" lines; blank lines and
// lines starting with '#' or ';' are comments. A group or key may carry KDE's flags ("[$i]"),
// which do not change its name.

// The value of the key in the group, spaces around it trimmed; the last one where the key is set
// twice; nothing where the group or the key is missing.
std::optional<std::string> iniValue(std::string_view text, std::string_view group,
                                    std::string_view key);

// A whole, positive number of milliseconds as such a file writes one; nothing for anything else.
std::optional<int> positiveMilliseconds(std::string_view value);
