#include "controls/text_label.h"
#include "layout/window_layout.h"
#include "desktop/appearance/colours.h"
#include "image_compare.h"
#include "scaled_window.h"

#include <QFontMetrics>
#include <QImageReader>

namespace {

// The owl drawn from its SVG for a ratio, at a size in device pixels, as it shows on its white
// box: where Qt reads SVG (Linux), the SVG rendered at that size; where it does not (Windows, the
// browser), the owl that rsvg-convert drew from the SVG for that ratio when the program was built.
QImage owlSourceAt(QSize size, qreal ratio)
{
    QImageReader reader(QStringLiteral(":/kvadreli/owl.svg"));
    if (!reader.canRead())
        reader.setFileName(QStringLiteral(":/kvadreli/owl-drawn/owl@%1x.png").arg(ratio));
    reader.setScaledSize(size);
    QImage owl = reader.read();
    EXPECT_FALSE(owl.isNull()) << reader.fileName().toStdString() << ": "
                               << reader.errorString().toStdString();
    // Compared pixel for pixel: not marked with the ratio that its name ("@2x") gives it.
    owl.setDevicePixelRatio(1);
    return onWhite(owl);
}

// The 67 x 78 GIF, as it shows on white at 96 DPI, and blown up to a size.
QImage owlGif() { return onWhite(QImage(QStringLiteral(":/kvadreli/owl.gif"))); }
QImage owlGifScaled(QSize size, Qt::TransformationMode mode)
{
    return owlGif().scaled(size, Qt::IgnoreAspectRatio, mode);
}

class SharpDrawing : public ScaledWindowTest {
protected:
    // The region of an image where the owl is drawn, found within a device pixel of where its
    // logical place falls: at ratios like 1.25 that place is not on a whole device pixel.
    static QImage bestMatchNear(const QImage& image, QRect area, const QImage& expected,
                                double* difference)
    {
        QImage best;
        *difference = 255;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const QImage candidate = image.copy(area.translated(dx, dy));
                const double d = meanDifference(candidate, expected);
                if (d < *difference) {
                    *difference = d;
                    best = candidate;
                }
            }
        return best;
    }
};

TEST_F(SharpDrawing, OwlIsTheGifAt96DpiAndItsSourceAtTheScreensResolution)
{
    const QRect owl = device(inWindow(find(Layout::kOwl.name)));
    const QImage image = grab();
    if (ratio_ == 1) {
        EXPECT_EQ(image.copy(owl), owlGif());
        return;
    }
    double fromSource = 0;
    const QImage drawn = bestMatchNear(image, owl, owlSourceAt(owl.size(), ratio_), &fromSource);
    // Blown up from 67 x 78, by either kind of scaling, the owl would look clearly different.
    const double fromGifNearest =
        meanDifference(drawn, owlGifScaled(owl.size(), Qt::FastTransformation));
    const double fromGifSmooth =
        meanDifference(drawn, owlGifScaled(owl.size(), Qt::SmoothTransformation));
    EXPECT_LT(fromSource, 1.0);
    EXPECT_GT(fromGifNearest, 3 * fromSource + 2);
    EXPECT_GT(fromGifSmooth, 3 * fromSource + 2);
}

TEST_F(SharpDrawing, OwlFollowsTheRatioItIsPaintedAt)
{
    // Painted for a 3x screen (as after a move to another screen), then on its own screen again:
    // sharp at each.
    QImage threefold(window_->size() * 3, QImage::Format_RGB32);
    threefold.setDevicePixelRatio(3);
    window_->render(&threefold);
    const QRect logical = inWindow(find(Layout::kOwl.name));
    const QRect atThree(logical.topLeft() * 3, logical.size() * 3);
    EXPECT_LT(meanDifference(threefold.copy(atThree), owlSourceAt(atThree.size(), 3)), 1.0);

    const QRect owl = device(logical);
    const QImage image = grab();
    double difference = 0;
    bestMatchNear(image, owl, ratio_ == 1 ? owlGif() : owlSourceAt(owl.size(), ratio_), &difference);
    EXPECT_LT(difference, 1.0);
}

// A text drawn at the screen's resolution is the font drawn at that size, not the 96-DPI
// drawing blown up.
TEST_F(SharpDrawing, TextsAreDrawnAtTheScreensResolution)
{
    auto* label = find<TextLabel>(Layout::kDoneLabel.name);  // "выполнено"
    const QRect logical = inWindow(label);

    // The same words drawn straight at the device's resolution, where the window draws them.
    const auto drawText = [&](qreal at) {
        QImage image(window_->size() * at, QImage::Format_RGB32);
        image.setDevicePixelRatio(at);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setFont(label->font());
        painter.setPen(colourOf(ColourRole::Text));
        painter.drawText(logical.topLeft() + QPoint(0, QFontMetrics(label->font()).ascent()),
                         label->text());
        return image;
    };
    const QRect area = device(logical);
    const QImage drawn = grab().copy(area);
    const QImage sharp = drawText(ratio_).copy(area);
    const QImage blownUp = drawText(1).copy(logical).scaled(area.size(), Qt::IgnoreAspectRatio,
                                                            Qt::SmoothTransformation);
    const double fromSharp = meanDifference(drawn, sharp);
    EXPECT_LT(fromSharp, 1.0);
    if (ratio_ != 1) {  // at 96 DPI the two are the same drawing
        EXPECT_GT(meanDifference(drawn, blownUp), 3 * fromSharp + 2);
    }
}

}  // namespace
