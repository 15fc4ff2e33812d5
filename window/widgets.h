#pragma once

#include "colour_role.h"
#include "window_layout.h"

#include <QFont>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <QWidget>

class QPushButton;

inline QRect ToQRect(const Layout::Rect& r) { return {r.left, r.top, r.width, r.height}; }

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

// A group frame: filled, with a thin outline along its edges and, optionally, a caption at the
// top with the top line broken behind it.
class FrameBox : public QWidget {
    Q_OBJECT
public:
    FrameBox(const QString& objectName, const Layout::Rect& rect, QWidget* parent,
             ColourRole fill = ColourRole::clWhite);

    void setCaption(const QString& caption, const QFont& font, int indent);
    QString caption() const { return caption_; }
    ColourRole fill() const { return fill_; }
    void setFill(ColourRole fill);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ColourRole fill_;
    QString caption_;
    int captionIndent_ = 0;
};

// A counter: white, a one-pixel border, the text centred both ways.
class CounterPanel : public QWidget {
    Q_OBJECT
public:
    CounterPanel(const QString& objectName, const Layout::Rect& rect, QWidget* parent);

    QString text() const { return text_; }
    void setText(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
};

// A picture drawn with its transparency at its own size.
//
// Given a vector source of the same picture, it draws that instead wherever one logical pixel is
// not one device pixel (a high-DPI screen), rendered at that resolution so that it stays sharp;
// at a ratio of 1 the pixmap shows as it is.
class Picture : public QWidget {
    Q_OBJECT
public:
    Picture(const QString& objectName, const Layout::Rect& rect, QPixmap pixmap,
            QWidget* parent);

    const QPixmap& pixmap() const { return pixmap_; }
    void setVectorSource(const QString& path);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const QPixmap& PixmapFor(qreal ratio);

    QPixmap pixmap_;
    QString vectorSource_;
    QPixmap sharp_;         // the vector source rendered at sharpRatio_
    qreal sharpRatio_ = 0;  // 0: nothing rendered yet
};

// A text-only push button at a fixed place. Enter presses it as Space does, also outside a dialog.
QPushButton* MakeButton(const QString& objectName, const Layout::Rect& rect,
                        const QString& caption, QWidget* parent);
