#pragma once

#include <QWidget>

class QLabel;

// The floor that every figure is measured against: a plain top-level QWidget of the drill's
// client size holding one QLabel. A click anywhere counts and shows the count in the label, so a
// click costs the toolkit's own event delivery and one small repaint.
class BareWindow : public QWidget {
public:
    BareWindow();

    QLabel* label() const { return label_; }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QLabel* label_ = nullptr;
    int clicks_ = 0;
};
