// The answers' colour at start: the desktop's inactive title bar where the window system has one
// and it keeps the cells apart and their texts readable, the fixed blue-grey otherwise.
#include "desktop/appearance/readable_colours.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace {

const QColor kFixed(0xBF, 0xCD, 0xDB);
const QColor kWhite(255, 255, 255);
const QColor kRed(255, 0, 0);
const QColor kDefaultFace(0xEF, 0xEF, 0xEF);
const DesktopColours kLight{kDefaultFace, QColor(0, 0, 0)};

struct CaptionCase {
    const char* name;
    std::optional<QColor> desktop;
    DesktopColours chosen;
    QColor expected;
};

void PrintTo(const CaptionCase& c, std::ostream* out) { *out << c.name; }

class ReadableCaptionTest : public ::testing::TestWithParam<CaptionCase> {};

}  // namespace

TEST_P(ReadableCaptionTest, TakesTheDesktopsCaptionOnlyWhereTheCellsStayApartAndReadable)
{
    const CaptionCase& c = GetParam();
    EXPECT_EQ(readableCaption(c.desktop, kFixed, c.chosen, kDefaultFace, kWhite, kRed),
              c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Desktops, ReadableCaptionTest,
    ::testing::Values(
        // X11: no system colour.
        CaptionCase{"none", std::nullopt, kLight, kFixed},
        // Windows 10 and 11: the classic blue-grey itself, and a darker own one.
        CaptionCase{"windows_default", QColor(0xBF, 0xCD, 0xDB), kLight, QColor(0xBF, 0xCD, 0xDB)},
        CaptionCase{"own_light_green", QColor(0xB4, 0xDC, 0xB4), kLight, QColor(0xB4, 0xDC, 0xB4)},
        // Wine's and the classic themes' mid-grey: darker than the window's backgrounds.
        CaptionCase{"classic_grey", QColor(128, 128, 128), kLight, kFixed},
        // High contrast black: the black caption would hide the black text chosen.
        CaptionCase{"high_contrast_black", QColor(0, 0, 0), kLight, kFixed},
        // High contrast white: white answers would look blank.
        CaptionCase{"white", QColor(255, 255, 255), kLight, kFixed},
        CaptionCase{"near_white", QColor(0xFA, 0xFA, 0xFA), kLight, kFixed},
        // The button face itself: answers and tasks alike.
        CaptionCase{"the_button_face", kDefaultFace, kLight, kFixed},
        CaptionCase{"the_desktops_face", QColor(0xD4, 0xD0, 0xC8),
                    DesktopColours{QColor(0xD4, 0xD0, 0xC8), QColor(0, 0, 0)}, kFixed},
        // Red: an answer would look missed from the start.
        CaptionCase{"red", QColor(255, 0, 0), kLight, kFixed}),
    [](const ::testing::TestParamInfo<CaptionCase>& info) { return std::string(info.param.name); });
