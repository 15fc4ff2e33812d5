#pragma once

#include <QObject>
#include <QString>
#include <QtGlobal>

#include <memory>

class AccessibleNotices;
class QWidget;
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
class SpokenNotification;
#endif

// Says a short message through the screen reader, about something that happened away from the
// keyboard focus (the result of a press), which it would not read by itself.
//
// Where Qt has announcements (6.8 on), the message is one. Before that there is no such thing:
// the message becomes the name of an object that is presented as a notification and then reports
// itself shown, which a screen reader (Orca) speaks at once. That object is not shown on screen
// and has no size; it stays in the window's accessible tree, named by the last message.
class Announcer : public QObject {
    Q_OBJECT
public:
    Announcer(QWidget& window, std::shared_ptr<AccessibleNotices> notices);

    void say(const QString& message);

private:
    QWidget& window_;
    std::shared_ptr<AccessibleNotices> notices_;
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    SpokenNotification* notification_ = nullptr;  // owned by the window
#endif
};
