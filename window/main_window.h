#pragma once

#include "board_view.h"
#include "matching_game.h"

#include <QWidget>

class BoardFrame;
class HelpPanel;
class KeyboardPlay;
class ScoreColumn;

// The drill's one window (Form1): the score column, the board and the help panel, and the game
// that the board's clicks drive.
class MainWindow : public QWidget, public BoardView {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);

    const MatchingGame& game() const { return game_; }
    BoardFrame* board() const { return board_; }
    ScoreColumn* scoreColumn() const { return scoreColumn_; }
    HelpPanel* helpPanel() const { return helpPanel_; }
    // Off unless switched on: the keyboard then reaches the board too.
    KeyboardPlay& keyboardPlay() const { return *keyboardPlay_; }

    // BoardView
    void SetCellCaption(const BoardCell& cell, std::string_view text) override;
    void SetCellColour(const BoardCell& cell, ColourRole colour) override;
    void SetDoneText(std::string_view text) override;
    void SetErrorText(std::string_view text) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();
    // Takes the window's colours from the application's palette again, as far as they stay
    // readable on the window's fixed backgrounds.
    void FollowPalette();
    void CellClicked(const BoardCell& cell);

    ScoreColumn* scoreColumn_ = nullptr;
    BoardFrame* board_ = nullptr;
    HelpPanel* helpPanel_ = nullptr;
    KeyboardPlay* keyboardPlay_ = nullptr;
    MatchingGame game_{*this};
};
