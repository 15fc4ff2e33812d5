#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

// Reading the settings that an X desktop's settings manager (GNOME's, Xfce's) publishes for its
// programs: the _XSETTINGS_SETTINGS property of the manager's window, in the XSETTINGS format of
// freedesktop.org. A header in either byte order, then the settings, each a type, a name, a serial
// and a value: a 32-bit integer, a string or a colour.

// The integer setting of that name; nothing if the data hold none (or are cut short).
std::optional<std::int32_t> xSettingsInteger(std::span<const std::uint8_t> data,
                                             std::string_view name);
