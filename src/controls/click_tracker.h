#pragma once

#include <QMouseEvent>

// Turns the mouse events of one control into clicks: a press of the primary button on the
// control and its release with the pointer still over it, acting on release. The second press of
// a double click arms nothing, so a double click acts once. Other buttons do nothing.
class ClickTracker {
public:
    // Returns true when the event completes a click. inside: the event's position lies over the
    // control.
    bool Feed(const QMouseEvent& event, bool inside)
    {
        switch (event.type()) {
        case QEvent::MouseButtonPress:
            // While another button is held, the toolkit hands the press to the control that
            // button went down on, wherever the pointer is: only a press over this one arms it.
            if (event.button() == Qt::LeftButton)
                armed_ = inside;
            return false;
        case QEvent::MouseButtonDblClick:
            if (event.button() == Qt::LeftButton)
                armed_ = false;
            return false;
        case QEvent::MouseButtonRelease:
            if (event.button() != Qt::LeftButton)
                return false;
            if (!armed_)
                return false;
            armed_ = false;
            return inside;
        default:
            return false;
        }
    }

private:
    bool armed_ = false;
};
