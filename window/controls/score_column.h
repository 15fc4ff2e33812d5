#pragma once

#include "frame_box.h"

class CounterPanel;
class QPixmap;
class QPushButton;

// The strip at the right: help box with the owl, the two counters, Repeat and Exit.
class ScoreColumn : public FrameBox {
    Q_OBJECT
public:
    explicit ScoreColumn(QWidget* parent);

    void setDoneText(const QString& text);
    void setErrorText(const QString& text);

    QPushButton* helpButton() const { return helpButton_; }
    QPushButton* repeatButton() const { return repeatButton_; }
    QPushButton* exitButton() const { return exitButton_; }

private:
    CounterPanel* donePanel_ = nullptr;
    CounterPanel* errorPanel_ = nullptr;
    QPushButton* helpButton_ = nullptr;
    QPushButton* repeatButton_ = nullptr;
    QPushButton* exitButton_ = nullptr;
};

// The owl, decoded once.
const QPixmap& OwlPixmap();
