/*
 * Renders the owl's SVG at owlPixmap()'s logical size times the wanted ratio.
 */
#include "controls/owl_pixmap.h"

#include "controls/vector_picture.h"

QPixmap owlForPixelRatio(qreal ratio)
{
    return renderForPixelRatio(QStringLiteral(":/kvadreli/owl.svg"),
                               owlPixmap().deviceIndependentSize().toSize(), ratio);
}
