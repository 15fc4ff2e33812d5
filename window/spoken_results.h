#pragma once

#include "announcer.h"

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
// The counts are read from the counters as they show after the press. A press that changes
// nothing (a blank cell) is not answered.
class SpokenResults : public QObject {
    Q_OBJECT
public:
    explicit SpokenResults(MainWindow& window);

    void setOn(bool on);
    bool isOn() const { return on_; }

private:
    // The texts, built from what the window shows now.
    static QString Chosen(const QString& taskName);
    QString Right() const;
    QString Wrong() const;
    QString Restarted() const;

    void Say(const QString& message);
    QString DoneText() const;
    QString ErrorText() const;

    MainWindow& window_;
    Announcer* announcer_ = nullptr;  // made when first switched on, as the window's child
    bool on_ = false;
    int done_ = 0;  // the counts after the last press, to tell a right answer from a wrong one
    int errors_ = 0;
};
