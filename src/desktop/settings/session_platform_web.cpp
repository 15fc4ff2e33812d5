#include "desktop/settings/session_platform.h"

// In the browser Qt has one platform, the page.
std::string sessionPlatformFor(const char* /*qpaPlatform*/, const char* /*display*/) { return {}; }

void chooseSessionPlatform() {}
