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
// It hears each press from the window once the window shows the outcome, and names the cell and
// the counters as a screen reader does. A press that changes nothing (a blank cell) is not
// answered.
class SpokenResults : public QObject {
    Q_OBJECT
public:
    explicit SpokenResults(MainWindow& window);

    void setOn(bool on);

private:
    void Answer(const PressReport& report);
    void Say(const QString& message);
    QString DoneText() const;
    QString ErrorText() const;

    MainWindow& window_;
    Announcer* announcer_ = nullptr;  // made when first switched on, as the window's child
    bool on_ = false;
};
