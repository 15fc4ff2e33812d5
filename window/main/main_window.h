#pragma once

#include "exercise/board_view.h"
#include "exercise/matching_game.h"
#include "exercise/press_report.h"

#include <QWidget>

class BoardFrame;
class HelpPanel;
class ScoreColumn;

// The drill's one window (Form1): the score column, the board and the help panel, and the game
// that the board's clicks drive. After each press has been played and the screen shows its
// outcome, pressed() reports what it did; listeners (the screen-reader mode) hear that, never the
// controls themselves.
class MainWindow : public QWidget, public BoardView {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);

    const MatchingGame& game() const { return game_; }
    BoardFrame* board() const { return board_; }
    ScoreColumn* scoreColumn() const { return scoreColumn_; }
    HelpPanel* helpPanel() const { return helpPanel_; }

    // BoardView
    void SetCellCaption(const BoardCell& cell, std::string_view text) override;
    void SetCellColour(const BoardCell& cell, ColourRole colour) override;
    void SetDoneText(std::string_view text) override;
    void SetErrorText(std::string_view text) override;

signals:
    // A cell or "Повторить" was pressed, and the window shows the outcome.
    void pressed(const PressReport& report);
    // "?" was pressed, and the help panel shows.
    void helpOpened();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();
    // Takes the window's colours from the application's palette again, as far as they stay
    // readable on the window's fixed backgrounds.
    void FollowPalette();
    void CellClicked(const BoardCell& cell);
    void HelpClicked();
    void RepeatClicked();

    ScoreColumn* scoreColumn_ = nullptr;
    BoardFrame* board_ = nullptr;
    HelpPanel* helpPanel_ = nullptr;
    MatchingGame game_{*this};
};
