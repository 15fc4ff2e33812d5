#pragma once

#include "exercise/card_set.h"
#include "window_probe.h"

#include <QObject>
#include <QPointer>

#include <optional>
#include <string>
#include <vector>

class QMouseEvent;

// Decides which cell clicks the pupil made, from the mouse events as they reach the window and
// before any widget sees them, by where the pointer is: a click is a press and a release of the
// left button over the same control (a task or answer cell, or its text), with the pointer still
// over that control at the release, the control's own text counting as part of the cell. The
// second press of a double click is no click. What lies above the board (the help panel) is not
// the board.
//
// While another button is held, the toolkit hands every mouse event to the control that button
// was pressed on; a click made then is allowed but not required. A click that the pupil did not
// make is never allowed.
class ClickOracle : public QObject {
public:
    struct Click {
        const BoardCell* cell;
        bool required;
    };

    explicit ClickOracle(const WindowProbe& probe);

    // The clicks made since the last call.
    std::vector<Click> takeClicks();
    // The window's mouse and key events seen so far.
    long windowEvents() const { return windowEvents_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void mouse(const QMouseEvent& event);
    bool over(const QWidget* control, QPoint windowPos) const;

    const WindowProbe& probe_;
    QPointer<QWidget> pressedOn_;  // the control of the left press still held, if any
    bool otherButtonAtPress_ = false;
    std::vector<Click> clicks_;
    long windowEvents_ = 0;
};

// Compares the clicks the board reported with those the oracle says were made; a description of
// the first difference, or nothing.
std::optional<std::string> compareClicks(const std::vector<ClickOracle::Click>& made,
                                         const std::vector<const BoardCell*>& reported);
