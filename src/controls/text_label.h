#pragma once

#include "exercise/colour_role.h"
#include "layout/window_layout.h"

#include <QFont>
#include <QString>
#include <QWidget>

// A one-line text that sizes itself to its text and keeps its left edge, like a label with
// auto-size. It paints only the text: whatever is behind it shows through as its background.
class TextLabel : public QWidget {
    Q_OBJECT
public:
    TextLabel(const QString& objectName, const Layout::Rect& rect, const QFont& font,
              ColourRole colour, QWidget* parent);

    QString text() const { return text_; }
    // Returns whether the text changed.
    bool setText(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
    ColourRole colour_;
};
