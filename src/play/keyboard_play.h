#pragma once

#include <QObject>

class BoardCellWidget;
class BoardFrame;
class Drill;
class HelpPanel;
class ScoreColumn;

// The whole drill by keyboard, for a pupil who cannot see the board. Off (as the window starts),
// the keyboard reaches the four buttons only, the hidden "закрыть" included. On:
//
//   - the board is one stop of the Tab chain, between "?" and "Повторить", and the arrow keys move
//     the focus among its cells (BoardFrame); Space or Enter presses the focused cell;
//   - "?" moves the focus onto the help text, which is then a Tab stop before "закрыть";
//   - the help text and "закрыть" are Tab stops only while the panel is shown; when it hides, a
//     focus inside it goes back to "?", so the focus is never on something that cannot be seen;
//   - the focused push button shows a ring as plain as the cells' (PushButton::setFocusRingShown);
//   - the chosen task shows its mark until its pair is matched or the game starts again, so that
//     the pupil need not remember it while the focus is on the answers.
class KeyboardPlay : public QObject {
    Q_OBJECT
public:
    // Plays the drill by the controls of its window, and lives as long as the window.
    KeyboardPlay(const Drill& drill, BoardFrame& board, ScoreColumn& column, HelpPanel& panel);

    // On while asked to: while an assistive technology is active.
    void setOn(bool on);
    // On for the whole run whatever setOn says (the program started for keyboard play).
    void keepOn();

private:
    void apply();
    void orderTabChain();
    void helpOpened();
    void helpShownChanged(bool shown);
    void updatePanelStops();
    void updateChosenMark();
    // Moves a focus that lies on something that no longer takes it to "?".
    void rescueFocus();

    const Drill& drill_;
    BoardFrame& board_;
    ScoreColumn& column_;
    HelpPanel& panel_;
    BoardCellWidget* marked_ = nullptr;
    bool requested_ = false;
    bool kept_ = false;
    bool on_ = false;
    bool chainOrdered_ = false;
};
