#pragma once

#include "layout/window_layout.h"

#include <QFont>
#include <QString>
#include <QWidget>

// A text wrapped between words at the widget's width, its lines a fixed pitch apart whatever line
// spacing the font reports; the widget is as tall as its lines.
class WrappedText : public QWidget {
    Q_OBJECT
public:
    WrappedText(const QString& objectName, const Layout::Rect& rect, QString text,
                const QFont& font, int linePitch, QWidget* parent);

    // The text as written, paragraphs separated by CR LF.
    QString text() const { return text_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
    QString shown_;  // CR LF turned into line breaks
    int linePitch_;
};
