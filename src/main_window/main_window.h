#pragma once

#include <QWidget>

class BoardFrame;
class Drill;
class HelpPanel;
class ScoreColumn;

// The drill's one window (Form1): the score column, the board and the help panel, built from the
// drill and showing it. A click on a cell or a button goes to the drill; what the drill tells of a
// change, the controls show. Nothing here decides a rule or keeps a fact: the drill does.
class MainWindow : public QWidget {
    Q_OBJECT
public:
    explicit MainWindow(Drill& drill, QWidget* parent = nullptr);

    // The controls, for the modes that drive them (the composition hands them on).
    BoardFrame* board() const { return board_; }
    ScoreColumn* scoreColumn() const { return scoreColumn_; }
    HelpPanel* helpPanel() const { return helpPanel_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ScoreColumn* scoreColumn_ = nullptr;
    BoardFrame* board_ = nullptr;
    HelpPanel* helpPanel_ = nullptr;
};
