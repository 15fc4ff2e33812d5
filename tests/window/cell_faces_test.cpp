// The task cells stand apart from the blank ones on the board's white: the desktop's button face
// fills them only where it stands out from white at least as far as the window's own face,
// #EFEFEF, does (and their texts read on it); a face nearly white, as KDE Plasma's #FCFCFC, gives
// way to #EFEFEF. Read from the rendered window.
#include "card_lookup.h"
#include "case_name.h"
#include "controls/board_cell_widget.h"
#include "controls/board_frame.h"
#include "exercise/card_set.h"
#include "main_window/main_window.h"
#include "shown_window.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <ostream>

namespace {

struct FaceCase {
    const char* name;
    QRgb button;
    QRgb text;
    QRgb expectedFace;
};
void PrintTo(const FaceCase& c, std::ostream* out) { *out << c.name; }

class CellFaces : public ::testing::TestWithParam<FaceCase> {
protected:
    void TearDown() override { QApplication::setPalette(start_); }
    const QPalette start_ = QApplication::palette();
};

TEST_P(CellFaces, StandApartFromTheBoard)
{
    const FaceCase& c = GetParam();
    QPalette palette(QColor(c.button), QColor(0xEF, 0xF0, 0xF1));
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText})
        palette.setColor(role, QColor(c.text));
    QApplication::setPalette(palette);
    const OpenDrill open = shownWindow();
    const MainWindow* window = open.window.get();
    ASSERT_NE(window, nullptr);
    QWidget& task = window->board()->widgetFor(*CardLookup::taskFor(1));
    const QImage image = task.grab().toImage();
    // Inside the cell's outline, below its text.
    EXPECT_EQ(QColor(image.pixel(image.width() - 10, image.height() - 10)).name().toStdString(),
              QColor(c.expectedFace).name().toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    Palettes, CellFaces,
    ::testing::Values(
        // KDE Plasma's Breeze: 1.04 from white, where #EFEFEF stands 5.5 (CIE 1976).
        FaceCase{"Plasma's near white", 0xFCFCFC, 0x232629, 0xEFEFEF},
        FaceCase{"GNOME's Adwaita, nearer white than the own face", 0xF6F5F4, 0x2E3436, 0xEFEFEF},
        FaceCase{"the own face itself", 0xEFEFEF, 0x000000, 0xEFEFEF},
        FaceCase{"a grey a little darker than the own face", 0xEEEEEE, 0x000000, 0xEEEEEE},
        FaceCase{"a grey a little lighter than the own face", 0xF0F0F0, 0x000000, 0xEFEFEF},
        FaceCase{"a light tint, as light as white nearly", 0xFFF3CD, 0x000000, 0xFFF3CD},
        FaceCase{"high contrast black on yellow", 0xFFFF00, 0x000000, 0xFFFF00}),
    CaseName{});

}  // namespace
