/*
 * Tallies paint events under a name worked out once per widget at construction, so a widget added
 * later is not counted.
 */
#include "paint_counter.h"

#include <QEvent>
#include <QWidget>

namespace {

QString nameOf(const QWidget& widget)
{
    if (!widget.objectName().isEmpty())
        return widget.objectName();
    // Climbs to the nearest named ancestor; with none, the name starts at the '/'.
    const QWidget* named = widget.parentWidget();
    while (named && named->objectName().isEmpty())
        named = named->parentWidget();
    return (named ? named->objectName() : QString()) + u'/' +
           QString::fromLatin1(widget.metaObject()->className());
}

}  // namespace

PaintCounter::PaintCounter(QWidget& topLevel)
{
    QList<QWidget*> widgets = topLevel.findChildren<QWidget*>();
    widgets.append(&topLevel);
    for (QWidget* widget : widgets) {
        names_.insert(widget, nameOf(*widget));
        widget->installEventFilter(this);
    }
}

bool PaintCounter::eventFilter(QObject* watched, QEvent* event)
{
    // Returning false afterwards lets the widget still paint as usual.
    if (event->type() == QEvent::Paint)
        ++counts_[names_.value(watched)];
    return false;
}
