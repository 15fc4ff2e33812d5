/*
 * Picks one of the owls embedded as resources by the ratio in its file name, then scales it to the
 * exact device size and marks it with the ratio. The logical size comes from owlPixmap().
 */
#include "controls/owl_pixmap.h"

#include <QDir>
#include <QImage>

#include <optional>
#include <utility>

namespace {

// The owls drawn when the program was built (controls/CMakeLists.txt), one per ratio, named
// "owl@RATIOx.png".
constexpr const char* kDrawnOwls = ":/kvadreli/owl-drawn";

std::optional<qreal> ratioOf(const QString& file)
{
    const QString ratio = file.section(QLatin1Char('@'), 1).section(QLatin1Char('x'), 0, 0);
    bool ok = false;
    const qreal value = ratio.toDouble(&ok);
    return ok ? std::optional<qreal>(value) : std::nullopt;
}

}  // namespace

QPixmap owlForPixelRatio(qreal ratio)
{
    const QDir drawn(QString::fromLatin1(kDrawnOwls));
    // The smallest drawing at least as large as wanted, else the largest.
    QString best;
    qreal bestRatio = 0;
    for (const QString& file : drawn.entryList(QDir::Files)) {
        const std::optional<qreal> drawnRatio = ratioOf(file);
        if (!drawnRatio)
            continue;
        const bool large = *drawnRatio >= ratio;
        const bool bestLarge = bestRatio >= ratio;
        // With drawings at 1, 1.5 and 2, a wanted 1.25 ends at 1.5, and a wanted 3 ends at 2,
        // which is then scaled up.
        if (best.isEmpty() || (large && (!bestLarge || *drawnRatio < bestRatio)) ||
            (!large && !bestLarge && *drawnRatio > bestRatio)) {
            best = file;
            bestRatio = *drawnRatio;
        }
    }
    if (best.isEmpty())
        return {};
    const QSize wanted = (owlPixmap().deviceIndependentSize() * ratio).toSize();
    QImage image(drawn.filePath(best));
    if (image.isNull())
        return {};
    if (image.size() != wanted)
        image = image.scaled(wanted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QPixmap pixmap = QPixmap::fromImage(std::move(image));
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}
