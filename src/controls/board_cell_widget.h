#pragma once

#include "controls/click_tracker.h"
#include "controls/key_hold.h"
#include "exercise/card_set.h"

#include <QWidget>

class MatchingGame;
class TextLabel;

// One cell of the board: a frame filled with the colour the game gives it and, for tasks and
// answers, its text, the caption the game gives it. The cell and its text are two controls with one
// action: a click on either (press and release on the same control) emits clicked().
//
// Cells take no keyboard focus unless the board lets them (BoardFrame::setCellsTakeFocus). A
// focused cell shows a focus mark, and Space or Enter does what a click does, once per key press.
class BoardCellWidget : public QWidget {
    Q_OBJECT
public:
    BoardCellWidget(const BoardCell& cell, const MatchingGame& game, QWidget* parent);

    const BoardCell& cell() const { return cell_; }
    // nullptr for blank cells.
    TextLabel* label() const { return label_; }

    // The game has changed the cell's caption or colour.
    void showChange();
    // The mark of the chosen task: a corner in the text's colour, plain to see while the focus
    // ring is elsewhere and unlike it. No cell shows it unless told to.
    void setChosenMark(bool shown);
    // The mark's legs along the top and left edges, inside the outline.
    static constexpr int kChosenMarkSize = 28;
    // While the switch scan rests: the focus ring drawn in dashes, so that a highlight that does
    // not move on is not taken for a live one.
    void setFocusRingResting(bool resting);

    // Does what a click on a task or answer cell does; nothing on a blank cell, nor on a cell
    // that the shown help panel covers, which a click could not reach either. Assistive
    // technologies press cells through this.
    void press();
    // True while something else (the shown help panel) lies over the middle of the cell.
    bool isCovered() const;

signals:
    void clicked(const BoardCell& cell);
    void focusEntered(BoardCellWidget* cell);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A mouse event that reached the cell or its text; receiver: which of the two.
    void track(QMouseEvent* event, const QWidget& receiver);
    // Where the text stands: the built-in exercise's at its own left edge, any other in the
    // cell's middle.
    int labelLeft() const;

    // How far the focus ring lies inside the cell's edge, and how wide it is.
    static constexpr int kFocusInset = 4;
    static constexpr int kFocusRingWidth = 3;

    const BoardCell& cell_;
    const MatchingGame& game_;
    TextLabel* label_ = nullptr;
    bool chosenMark_ = false;
    bool ringResting_ = false;
    KeyHold pressKeys_;  // Space and the Enters, as one
    ClickTracker cellClicks_;
    ClickTracker labelClicks_;
};
