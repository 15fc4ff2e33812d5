#pragma once

#include "controls/frame_box.h"
#include "controls/push_button.h"

class CounterPanel;
class MatchingGame;

// The strip at the right: the help box with the owl, the game's two counts, Repeat and Exit.
class ScoreColumn : public FrameBox {
    Q_OBJECT
public:
    ScoreColumn(const MatchingGame& game, QWidget* parent);

    // The counters: Panel1 counts the solved pairs, Panel2 the wrong answers.
    CounterPanel* donePanel() const { return donePanel_; }
    CounterPanel* errorPanel() const { return errorPanel_; }
    PushButton* helpButton() const { return helpButton_; }
    PushButton* repeatButton() const { return repeatButton_; }
    PushButton* exitButton() const { return exitButton_; }

private:
    CounterPanel* donePanel_ = nullptr;
    CounterPanel* errorPanel_ = nullptr;
    PushButton* helpButton_ = nullptr;
    PushButton* repeatButton_ = nullptr;
    PushButton* exitButton_ = nullptr;
};
