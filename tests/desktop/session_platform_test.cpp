#include "case_name.h"
#include "desktop/settings/session_platform.h"

#include <gtest/gtest.h>

namespace {

struct PlatformCase {
    const char* name;
    const char* qpaPlatform;  // nullptr: unset
    const char* display;
    const char* expected;     // empty: Qt chooses
};

const PlatformCase kPlatformCases[] = {
    // No choice of the user's, an X server at hand (X11 or XWayland): X11 first.
    {"unset with an X display", nullptr, ":0", "xcb;wayland"},
    {"empty with an X display", "", ":1", "xcb;wayland"},
    // The user's choice stands.
    {"wayland chosen", "wayland", ":0", ""},
    {"xcb chosen", "xcb", ":0", ""},
    {"offscreen chosen", "offscreen", ":0", ""},
    {"wayland chosen, no X", "wayland", nullptr, ""},
    // No X server: Qt picks (Wayland in a Wayland session).
    {"unset without X", nullptr, nullptr, ""},
    {"unset with an empty DISPLAY", nullptr, "", ""},
};

void PrintTo(const PlatformCase& c, std::ostream* os) { *os << c.name; }

class SessionPlatformTest : public ::testing::TestWithParam<PlatformCase> {};

TEST_P(SessionPlatformTest, ChoosesThePlatform)
{
    const PlatformCase& c = GetParam();
    EXPECT_EQ(sessionPlatformFor(c.qpaPlatform, c.display), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Environments, SessionPlatformTest, ::testing::ValuesIn(kPlatformCases),
                         CaseName());

}  // namespace
