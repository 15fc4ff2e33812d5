#pragma once

#include "controls/frame_box.h"
#include "controls/push_button.h"

#include <array>


class TextLabel;
class WrappedText;

// The instructions, laid over the left of the board. Shown and hidden by its width alone: hidden,
// its controls still exist and "закрыть" stays in the focus chain.
class HelpPanel : public FrameBox {
    Q_OBJECT
public:
    explicit HelpPanel(QWidget* parent);

    void setShown(bool shown);
    bool isShown() const { return width() > 0; }
    PushButton* closeButton() const { return closeButton_; }
    WrappedText* helpText() const { return helpText_; }
    // Every control in the panel, in the order it lays them out: heading, text, "закрыть".
    std::array<QWidget*, 3> parts() const;

signals:
    // Whenever the panel goes from hidden to shown or back.
    void shownChanged(bool shown);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    TextLabel* heading_ = nullptr;
    PushButton* closeButton_ = nullptr;
    WrappedText* helpText_ = nullptr;
};
