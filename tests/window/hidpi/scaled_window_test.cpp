#include "card_lookup.h"
#include "controls/board_cell_widget.h"
#include "controls/board_frame.h"
#include "controls/counter_panel.h"
#include "controls/frame_box.h"
#include "controls/help_panel.h"
#include "controls/score_column.h"
#include "desktop/appearance/colours.h"
#include "exercise/card_set.h"
#include "image_compare.h"
#include "reference_window.h"
#include "scaled_window.h"

#include <QPushButton>

#include <string>
#include <vector>

namespace {

using ScaledWindow = ScaledWindowTest;

TEST_F(ScaledWindow, ClientAreaIsTheLayoutTimesTheRatio)
{
    EXPECT_DOUBLE_EQ(window_->devicePixelRatio(), ratio_);
    // Logical pixels stay those of the layout; the screen gets ratio times as many.
    EXPECT_EQ(window_->size(), QSize(1037, 573));
    EXPECT_EQ(grab().size(), QSize(int(std::lround(1037 * ratio_)), int(std::lround(573 * ratio_))));
}

TEST_F(ScaledWindow, CellsAndGapsStandAtTheirScaledPlaces)
{
    const QImage image = grab();
    const QColor white = colourOf(ColourRole::Background);
    for (const BoardCell& cell : CardSet::cells()) {
        SCOPED_TRACE(std::string(CardLookup::nameOf(cell)));
        const QRect r = inWindow(&window_->board()->widgetFor(cell));
        const QColor fill = colourOf(CardLookup::startColourOf(cell));
        // Just inside the outline at the four corners: the cell's colour.
        for (QPointF p : {QPointF(r.left() + 2.5, r.top() + 2.5),
                          QPointF(r.right() - 1.5, r.top() + 2.5),
                          QPointF(r.left() + 2.5, r.bottom() - 1.5),
                          QPointF(r.right() - 1.5, r.bottom() - 1.5)})
            EXPECT_EQ(image.pixelColor(device(p)), fill) << p.x() << "," << p.y();
        // The middle of the 4-pixel gap to the right and of the 2-pixel gap below: white.
        if (cell.column < CardSet::kColumns - 1) {
            EXPECT_EQ(image.pixelColor(device(QPointF(r.right() + 2.5, r.center().y()))), white);
        }
        if (cell.row < CardSet::kRows - 1) {
            EXPECT_EQ(image.pixelColor(device(QPointF(r.center().x(), r.bottom() + 1.5))), white);
        }
    }
}

TEST_F(ScaledWindow, ShownHelpPanelCoversTheBoardAtItsScaledPlace)
{
    // Inside the panel (16, 154, 516 x 304) near its edges, over task and answer cells; and just
    // right of it and just below it, where the board still shows.
    struct Sample {
        QPointF at;
        const char* cellUnder;
        bool covered;
    };
    const Sample samples[] = {
        {{20.5, 158.5}, "GroupBox59", true},   {{336.5, 158.5}, "GroupBox63", true},
        {{20.5, 352.5}, "GroupBox60", true},   {{528.5, 454.5}, "GroupBox75", true},
        {{535.5, 454.5}, "GroupBox75", false}, {{520.5, 461.5}, "GroupBox78", false},
    };
    const QImage before = grab();
    window_->scoreColumn()->helpButton()->click();
    ASSERT_TRUE(window_->helpPanel()->isShown());
    const QImage after = grab();
    for (const Sample& s : samples) {
        SCOPED_TRACE(s.cellUnder);
        const QColor cellColour = colourOf(CardLookup::startColourOf(*CardLookup::findByName(s.cellUnder)));
        EXPECT_EQ(before.pixelColor(device(s.at)), cellColour);
        EXPECT_EQ(after.pixelColor(device(s.at)),
                  s.covered ? colourOf(ColourRole::Background) : cellColour);
    }
}

// The frame lines of the board, its cells, the column's boxes, the counters and the help panel:
// one logical pixel wide at 96 DPI, the ratio's width here, in the same place, also where a
// widget's edge falls between two device pixels. Sampled at the middle of each edge's line,
// against the 96-DPI drawing.
class FrameLines : public ScaledWindowTest {
protected:
    void expectLinesAsAt96Dpi(const QWidget* w, const QImage& scaled, const QImage& reference)
    {
        SCOPED_TRACE(w->objectName().toStdString());
        ASSERT_FALSE(reference.isNull());
        // A QRectF's right and bottom are its far edges: these are the centres of the outermost
        // logical pixels.
        const QRectF r = inWindow(w);
        const QPointF middle = r.center();
        for (QPointF p : {QPointF(middle.x(), r.top() + 0.5),
                          QPointF(middle.x(), r.bottom() - 0.5),
                          QPointF(r.left() + 0.5, middle.y()),
                          QPointF(r.right() - 0.5, middle.y())})
            EXPECT_EQ(scaled.pixelColor(device(p)), reference.pixelColor(int(p.x()), int(p.y())))
                << p.x() << "," << p.y();
    }
};

TEST_F(FrameLines, KeepTheirPlaceAndWidth)
{
    std::vector<QWidget*> framed;
    for (QWidget* w : window_->findChildren<QWidget*>())
        if (qobject_cast<FrameBox*>(w) || qobject_cast<BoardCellWidget*>(w) ||
            qobject_cast<CounterPanel*>(w))
            framed.push_back(w);
    // The board and its 25 cells, the column, its 3 boxes and 2 counters, the help panel.
    ASSERT_EQ(framed.size(), 1u + 25 + 1 + 3 + 2 + 1);
    const QImage scaled = grab();
    for (const QWidget* w : framed)
        if (w != window_->helpPanel())
            expectLinesAsAt96Dpi(w, scaled, at96Dpi().helpHidden);

    window_->scoreColumn()->helpButton()->click();
    expectLinesAsAt96Dpi(window_->helpPanel(), grab(), at96Dpi().helpShown);
}

// The whole window, help panel shown, against the 96-DPI drawing, block by block of 8 x 8
// logical pixels: each block of the scaled window has nearly the mean colour of the same block
// at 96 DPI. Texts differ a little (the font is hinted for each size), but a text, button,
// picture or frame out of place or out of proportion changes its blocks much more.
TEST_F(ScaledWindow, WholeWindowIsThe96DpiWindowInProportion)
{
    const QImage& reference = at96Dpi().helpShown;
    ASSERT_FALSE(reference.isNull());
    window_->scoreColumn()->helpButton()->click();
    const QImage scaled = grab();
    constexpr int kBlock = 8;
    int worst = 0;
    QRect worstBlock;
    double total = 0;
    int blocks = 0;
    for (int y = 0; y + kBlock <= reference.height(); y += kBlock)
        for (int x = 0; x + kBlock <= reference.width(); x += kBlock) {
            const QRect block(x, y, kBlock, kBlock);
            const int d = channelDistance(meanColour(reference, block),
                                          meanColour(scaled, device(block)));
            total += d;
            ++blocks;
            if (d > worst) {
                worst = d;
                worstBlock = block;
            }
        }
    EXPECT_LE(worst, 40) << "block at " << worstBlock.x() << "," << worstBlock.y();
    // A shift of the whole window by a logical pixel would raise this well above.
    EXPECT_LT(total / blocks, 2.0);
}

}  // namespace
