#pragma once

#include <QGuiApplication>
#include <QMouseEvent>
#include <QStyleHints>

#include <optional>

// Turns the mouse events of one control into clicks: a press of the primary button on the
// control and its release with the pointer still over it, acting on release. The second press of
// a double click arms nothing, so a double click acts once, where its first press came to this
// control too: two quick taps on two controls are two clicks, though Qt (6.8, for touch) reports
// the second as a double click wherever the first one landed. Other buttons do nothing.
class ClickTracker {
public:
    // Returns true when the event completes a click. inside: the event's position lies over the
    // control. Every press that comes to the control is fed here, inside it or not.
    bool feed(const QMouseEvent& event, bool inside)
    {
        if (event.button() != Qt::LeftButton)
            return false;
        switch (event.type()) {
        case QEvent::MouseButtonPress:
            // While another button is held, the toolkit hands the press to the control that
            // button went down on, wherever the pointer is: only a press over this one arms it.
            armed_ = inside;
            notePress(event);
            return false;
        case QEvent::MouseButtonDblClick: {
            // The second press comes as the double click alone, or as a press and then the
            // double click.
            const std::optional<quint64> first = held_ ? previousPress_ : lastPress_;
            if (!held_) {
                armed_ = inside;
                notePress(event);
            }
            const auto interval =
                static_cast<quint64>(QGuiApplication::styleHints()->mouseDoubleClickInterval());
            if (first && event.timestamp() - *first <= interval)
                armed_ = false;
            return false;
        }
        case QEvent::MouseButtonRelease: {
            held_ = false;
            const bool clicked = armed_ && inside;
            armed_ = false;
            return clicked;
        }
        default:
            return false;
        }
    }

private:
    void notePress(const QMouseEvent& event)
    {
        held_ = true;
        previousPress_ = lastPress_;
        lastPress_ = event.timestamp();
    }

    bool armed_ = false;
    bool held_ = false;  // pressed, not yet released
    std::optional<quint64> lastPress_;
    std::optional<quint64> previousPress_;
};
