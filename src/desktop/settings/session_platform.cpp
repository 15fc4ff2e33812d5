/*
 * Asks Qt for X11 first, through QT_QPA_PLATFORM, where DISPLAY is set and no platform is named
 * yet; a variable set to an empty string counts as unset.
 */
#include "desktop/settings/session_platform.h"

#include <cstdlib>

namespace {

bool isSet(const char* value) { return value != nullptr && *value != '\0'; }

}  // namespace

std::string sessionPlatformFor(const char* qpaPlatform, const char* display)
{
    if (isSet(qpaPlatform) || !isSet(display))
        return {};
    return "xcb;wayland";
}

void chooseSessionPlatform()
{
    const std::string platform =
        sessionPlatformFor(std::getenv("QT_QPA_PLATFORM"), std::getenv("DISPLAY"));
    if (!platform.empty())
        setenv("QT_QPA_PLATFORM", platform.c_str(), 1);
}
