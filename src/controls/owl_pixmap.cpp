#include "controls/owl_pixmap.h"

#include <QImage>

#include <cstdint>

namespace {

#include "owl_argb32.inc"

}  // namespace

const QPixmap& owlPixmap()
{
    // The pixels of :/kvadreli/owl.gif, decoded when the program was built; turned into a
    // pixmap just as QPixmap does with the GIF it decodes itself.
    static const QPixmap owl = QPixmap::fromImage(
        QImage(reinterpret_cast<const uchar*>(kOwlArgb32), kOwlWidth, kOwlHeight,
               QImage::Format_ARGB32));
    return owl;
}
