#pragma once

#include "exercise/board_view.h"
#include "exercise/matching_game.h"
#include "exercise/press_report.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <vector>

class BoardCellWidget;
class BoardFrame;
class EventWatcher;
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

    // The game, which keeps the board: every reader of the board's state reads it here.
    const MatchingGame& game() const { return game_; }
    BoardFrame* board() const { return board_; }
    ScoreColumn* scoreColumn() const { return scoreColumn_; }
    HelpPanel* helpPanel() const { return helpPanel_; }

    // The watcher hears every event of the application from now on, beside the other watchers
    // and whatever order they came in (EventWatcher); it is the window's, and stops with it.
    void watchEvents(EventWatcher& watcher);

    // An assistive technology's press action on a cell: the cell's own press, unless the action is
    // routed elsewhere (the screen-reader layer keeps a screen reader's click from counting twice).
    void pressByAction(BoardCellWidget& cell);
    void routeCellActions(std::function<void(BoardCellWidget&)> route);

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
    std::vector<QPointer<EventWatcher>> watchers_;
    std::function<void(BoardCellWidget&)> cellActionRoute_;
    MatchingGame game_{*this};
};
