#pragma once

#include "exercise/colour_role.h"
#include "layout/window_layout.h"

#include <QFont>
#include <QString>
#include <QWidget>

// A group frame: filled, with a thin outline along its edges and, optionally, a caption at the
// top with the top line broken behind it.
class FrameBox : public QWidget {
    Q_OBJECT
public:
    FrameBox(const Layout::Control& control, QWidget* parent, ColourRole fill = ColourRole::Background);

    void setCaption(const QString& caption, const QFont& font, int indent);
    QString caption() const { return caption_; }
    ColourRole fill() const { return fill_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ColourRole fill_;
    QString caption_;
    int captionIndent_ = 0;
};
