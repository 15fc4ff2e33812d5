#pragma once

#include "exercise/press_report.h"
#include "screen_reader/announcer.h"

#include <QObject>
#include <QString>

class MainWindow;

// While on, answers every press in speech with what a sighted pupil sees happen:
//
//   a task chosen        "выбрано: 3,2 : 0,4"
//   a right answer       "верно. выполнено: 1"
//   a wrong answer       "неверно. ошибки: 1"
//   "Повторить"          "начато заново. выполнено: 0, ошибки: 0"
//
// It hears each press from the window once the window shows the outcome: the cell is named as a
// screen reader names it, the counts are those of the report, said as a screen reader reads the
// counters. A press that changes nothing (a blank cell) is not answered.
class SpokenResults : public QObject {
    Q_OBJECT
public:
    explicit SpokenResults(MainWindow& window);

    void setOn(bool on);
    bool isOn() const { return on_; }

private:
    void Answer(const PressReport& report);
    void Say(const QString& message);
    static QString DoneText(const PressReport& report);
    static QString ErrorText(const PressReport& report);

    MainWindow& window_;
    Announcer* announcer_ = nullptr;  // made when first switched on, as the window's child
    bool on_ = false;
};
