#pragma once

#include "layout/window_layout.h"

#include <QString>
#include <QWidget>

// A counter: white, a one-pixel border, the text centred both ways.
class CounterPanel : public QWidget {
    Q_OBJECT
public:
    CounterPanel(const QString& objectName, const Layout::Rect& rect, QWidget* parent);

    QString text() const { return text_; }
    void setText(const QString& text);

signals:
    void textChanged(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
};
