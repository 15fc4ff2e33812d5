#include "desktop/settings/session_platform.h"

// Windows has one window system, and Qt one platform for it: the choice is Qt's.
std::string sessionPlatformFor(const char* /*qpaPlatform*/, const char* /*display*/) { return {}; }

void chooseSessionPlatform() {}
