#include "case_name.h"
#include "desktop/window_keeping/screen_fit.h"

#include <gtest/gtest.h>

namespace {

// The window is 1037 × 573 inside its frame; each window manager adds its own borders and title
// bar. The wanted place is the frame's corner at 130, 60.
struct FitCase {
    const char* name;
    Layout::Rect available;
    int frameWidth;
    int frameHeight;
    ScreenPoint expected;
};

constexpr ScreenPoint kWanted{130, 60};

const FitCase kFitCases[] = {
    // Room enough: the wanted place.
    {"1280x800 thin frame", {0, 0, 1280, 800}, 1039, 594, {130, 60}},
    {"1280x800 panel at the top left", {48, 30, 1232, 770}, 1047, 602, {130, 60}},
    {"just wide and tall enough", {0, 0, 130 + 1039, 60 + 594}, 1039, 594, {130, 60}},
    // The right or bottom edge would stick out: moved left or up until it is on the screen.
    {"1152x864 thin frame", {0, 0, 1152, 864}, 1039, 594, {1152 - 1039, 60}},
    {"1152x864 task bar below, thick frame", {0, 0, 1152, 838}, 1047, 602, {1152 - 1047, 60}},
    {"one pixel too narrow", {0, 0, 130 + 1039 - 1, 800}, 1039, 594, {129, 60}},
    {"1366x768 at 125 percent", {0, 0, 1093, 614}, 1039, 590, {1093 - 1039, 614 - 590}},
    {"short screen, panel on top", {0, 24, 1280, 620}, 1039, 594, {130, 24 + 620 - 594}},
    // A panel where the window would go: moved right or down, off the panel.
    {"panel wider than 130 px on the left", {200, 0, 1400, 900}, 1039, 594, {200, 60}},
    {"panel deeper than 60 px on top", {0, 80, 1400, 900}, 1039, 594, {130, 80}},
    // Wider or taller than the whole area: its left or top edge at the area's.
    {"1024x768 thin frame", {0, 0, 1024, 768}, 1039, 594, {0, 60}},
    {"1024x768 thick frame, task bar", {0, 0, 1024, 742}, 1047, 602, {0, 60}},
    {"1024 wide with a panel on the left", {40, 0, 984, 768}, 1039, 594, {40, 60}},
    {"exactly as wide as the area", {0, 0, 1039, 800}, 1039, 594, {0, 60}},
    {"1366x768 at 150 percent", {0, 0, 910, 512}, 1039, 587, {0, 0}},
    {"taller only", {0, 20, 1280, 500}, 1039, 594, {130, 20}},
};

void PrintTo(const FitCase& c, std::ostream* os) { *os << c.name; }

class FitOnScreenTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitOnScreenTest, PlacesTheFrame)
{
    const FitCase& c = GetParam();
    EXPECT_EQ(fitOnScreen(c.available, c.frameWidth, c.frameHeight, kWanted), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Screens, FitOnScreenTest, ::testing::ValuesIn(kFitCases), CaseName());

}  // namespace

void PrintTo(const ScreenPoint& p, std::ostream* os) { *os << p.left << "," << p.top; }
