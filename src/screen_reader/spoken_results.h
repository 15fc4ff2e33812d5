#pragma once

#include "exercise/press_report.h"
#include "screen_reader/announcer.h"

#include <QObject>

#include <memory>

class AccessibleNotices;
class MatchingGame;
class QWidget;

// While on, answers every press in speech with what a sighted pupil sees happen (pressAnswer:
// "верно. выполнено: 1"). It hears each press once the window shows the outcome (answer()); the
// cell is named from the game as a screen reader names it, the counts are those of the report. A
// press that changes nothing (a blank cell) is not answered. The announcements go out through the
// window.
class SpokenResults : public QObject {
    Q_OBJECT
public:
    SpokenResults(const MatchingGame& game, QWidget& window,
                  std::shared_ptr<AccessibleNotices> notices);

    void setOn(bool on);
    bool isOn() const { return on_; }
    void answer(const PressReport& report);

private:
    const MatchingGame& game_;
    QWidget& window_;
    std::shared_ptr<AccessibleNotices> notices_;
    Announcer* announcer_ = nullptr;  // made when first switched on, as the window's child
    bool on_ = false;
};
