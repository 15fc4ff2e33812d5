#pragma once

#include "controls/frame_box.h"

class CounterPanel;
class QPushButton;

// The strip at the right: help box with the owl, the two counters, Repeat and Exit.
class ScoreColumn : public FrameBox {
    Q_OBJECT
public:
    explicit ScoreColumn(QWidget* parent);

    void setDoneText(const QString& text);
    void setErrorText(const QString& text);

    // The counters: Panel1 counts the solved pairs, Panel2 the wrong answers.
    CounterPanel* donePanel() const { return donePanel_; }
    CounterPanel* errorPanel() const { return errorPanel_; }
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
