#include "controls/owl_pixmap.h"

#include "controls/vector_picture.h"

QPixmap owlForPixelRatio(qreal ratio)
{
    return RenderForPixelRatio(QStringLiteral(":/kvadreli/owl.svg"),
                               OwlPixmap().deviceIndependentSize().toSize(), ratio);
}
