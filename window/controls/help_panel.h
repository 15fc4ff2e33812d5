#pragma once

#include "controls/frame_box.h"

class QPushButton;
class WrappedText;

// The instructions, laid over the left of the board. Shown and hidden by its width alone: hidden,
// its controls still exist and "закрыть" stays in the focus chain.
class HelpPanel : public FrameBox {
    Q_OBJECT
public:
    explicit HelpPanel(QWidget* parent);

    void setShown(bool shown);
    bool isShown() const { return width() > 0; }
    QPushButton* closeButton() const { return closeButton_; }
    WrappedText* helpText() const { return helpText_; }

signals:
    // Whenever the panel goes from hidden to shown or back.
    void shownChanged(bool shown);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    QPushButton* closeButton_ = nullptr;
    WrappedText* helpText_ = nullptr;
};
