#include "desktop/settings/session_platform.h"

#include <cstdlib>

namespace {

bool IsSet(const char* value) { return value != nullptr && *value != '\0'; }

}  // namespace

std::string SessionPlatformFor(const char* qpaPlatform, const char* display)
{
    if (IsSet(qpaPlatform) || !IsSet(display))
        return {};
    return "xcb;wayland";
}

void ChooseSessionPlatform()
{
    const std::string platform =
        SessionPlatformFor(std::getenv("QT_QPA_PLATFORM"), std::getenv("DISPLAY"));
    if (!platform.empty())
        setenv("QT_QPA_PLATFORM", platform.c_str(), 1);
}
