#pragma once

#include "exercise/press_report.h"
#include "screen_reader/announcer.h"

#include <QObject>

#include <memory>

class AccessibleNotices;
class MainWindow;

// While on, answers every press in speech with what a sighted pupil sees happen (PressAnswer:
// "верно. выполнено: 1"). It hears each press once the window shows the outcome (answer()); the
// cell is named as a screen reader names it, the counts are those of the report. A press that
// changes nothing (a blank cell) is not answered.
class SpokenResults : public QObject {
    Q_OBJECT
public:
    SpokenResults(MainWindow& window, std::shared_ptr<AccessibleNotices> notices);

    void setOn(bool on);
    bool isOn() const { return on_; }
    void answer(const PressReport& report);

private:
    MainWindow& window_;
    std::shared_ptr<AccessibleNotices> notices_;
    Announcer* announcer_ = nullptr;  // made when first switched on, as the window's child
    bool on_ = false;
};
