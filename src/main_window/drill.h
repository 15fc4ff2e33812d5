#pragma once

#include "exercise/board_view.h"
#include "exercise/matching_game.h"
#include "exercise/press_report.h"

#include <QObject>

// One lesson of the drill: the game and whether the help is shown, the facts that the window
// shows and that every play mode reads and drives. The window and the modes press through it and
// hear from it what changed:
//
//   - while a press or "Повторить" is played, each change of a cell or a count, as the game tells
//     it (the window repaints what changed);
//   - once it has been played, pressed(report): every listener then finds the window showing the
//     outcome;
//   - the help shown or hidden.
class Drill : public QObject {
    Q_OBJECT
public:
    explicit Drill(MatchingGame::TaskDeal deal = {}, QObject* parent = nullptr);

    const MatchingGame& game() const { return game_; }
    bool helpShown() const { return helpShown_; }

    // A task or answer pressed, by the mouse, a key, a switch or a screen reader; a blank does
    // nothing.
    void press(const BoardCell& cell);
    // "Повторить": the game starts again; the help stays as it is.
    void restart();
    // "?" shows the help, "закрыть" hides it; neither toggles.
    void openHelp();
    void closeHelp();

signals:
    void cellChanged(const BoardCell& cell);
    void doneCountChanged();
    void errorCountChanged();
    void pressed(const PressReport& report);
    // "?" was pressed: the help shows, whether or not it did before.
    void helpOpened();
    void helpShownChanged(bool shown);

private:
    // The game's view: each change it tells, told on as a signal.
    class Relay : public BoardView {
    public:
        explicit Relay(Drill& drill) : drill_(drill) {}
        void cellChanged(const BoardCell& cell) override { emit drill_.cellChanged(cell); }
        void doneCountChanged() override { emit drill_.doneCountChanged(); }
        void errorCountChanged() override { emit drill_.errorCountChanged(); }

    private:
        Drill& drill_;
    };

    void setHelpShown(bool shown);

    Relay relay_{*this};
    MatchingGame game_;
    bool helpShown_ = false;
};
