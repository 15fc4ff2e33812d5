#pragma once

#include <QObject>

#include <vector>

class QPushButton;

// A ring two pixels wide along the edge of the focused push button, drawn over what the style
// paints, in the window text's colour: as plain to see as the cells' ring, where the style's own
// focus frame is one faint pixel. The window text reads on the white frames the buttons stand on
// and on the button face (the readable colours see to both), so the ring stands out on both of
// its sides. It watches the buttons' paint events; the buttons know nothing of it. Shown only
// while the keyboard play is on: off, no button is watched and every pixel is the style's.
class ButtonFocusRing : public QObject {
    Q_OBJECT
public:
    ButtonFocusRing(std::vector<QPushButton*> buttons, QObject* parent);

    void setShown(bool shown);
    bool isShown() const { return shown_; }

    static constexpr int kWidth = 2;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void UpdateFocused() const;

    std::vector<QPushButton*> buttons_;
    bool shown_ = false;
};
