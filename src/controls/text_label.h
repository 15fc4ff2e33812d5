#pragma once

#include "exercise/colour_role.h"
#include "layout/window_layout.h"

#include <QFont>
#include <QString>
#include <QWidget>

#include <functional>

// A one-line text that sizes itself to its text and keeps its left edge, like a label with
// auto-size. It paints only the text: whatever is behind it shows through as its background.
// The text comes from what it shows (a fixed text, a cell's caption) each time it is painted.
class TextLabel : public QWidget {
    Q_OBJECT
public:
    using Text = std::function<QString()>;

    TextLabel(const QString& objectName, const Layout::Rect& rect, const QFont& font,
              ColourRole colour, Text text, QWidget* parent);
    // A label of a fixed text.
    TextLabel(const QString& objectName, const Layout::Rect& rect, const QFont& font,
              ColourRole colour, const QString& text, QWidget* parent);

    // What it shows now.
    QString text() const { return text_(); }
    // Takes the width of its text anew and stands at the left edge given; whoever changed what it
    // shows repaints it (its text has no background, so whatever lies behind it repaints too).
    void fitToText(int left);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Text text_;
    ColourRole colour_;
};
