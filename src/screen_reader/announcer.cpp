#include "screen_reader/announcer.h"

#include "screen_reader/accessible_notices.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)

// The object whose name is the message. Never shown on screen, so Qt neither paints it nor reports
// it shown by itself; to a screen reader it is always there.
class SpokenNotification : public QWidget {
public:
    explicit SpokenNotification(QWidget* parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("announcement"));
        setGeometry(0, 0, 0, 0);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        hide();
    }

    QString message;
};

namespace {

class NotificationAccessible : public QAccessibleWidget {
public:
    explicit NotificationAccessible(SpokenNotification* notification)
        : QAccessibleWidget(notification, QAccessible::Notification)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<SpokenNotification*>(widget())->message;
        return {};
    }

    // Hidden from the screen, present to the screen reader.
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.invisible = false;
        state.offscreen = false;
        return state;
    }
};

QAccessibleInterface* makeNotificationInterface(const QString&, QObject* object)
{
    // Asked for each class of an object, most derived first; to Qt the notification is a plain
    // widget, so the object itself tells.
    if (auto* notification = dynamic_cast<SpokenNotification*>(object))
        return new NotificationAccessible(notification);
    return nullptr;
}

}  // namespace

#endif

Announcer::Announcer(QWidget& window, std::shared_ptr<AccessibleNotices> notices)
    : QObject(&window), window_(window), notices_(std::move(notices))
{
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    QAccessible::installFactory(makeNotificationInterface);
    notification_ = new SpokenNotification(&window_);
#endif
}

void Announcer::say(const QString& message)
{
    if (!notices_->listened())
        return;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent event(&window_, message);
    // The answer to the pupil's own press: said at once, over whatever was being said.
    event.setPoliteness(QAccessible::AnnouncementPoliteness::Assertive);
    notices_->send(event);
#else
    notification_->message = message;
    // The new name first, so that a screen reader that keeps names does not read the old one.
    QAccessibleEvent renamed(notification_, QAccessible::NameChanged);
    notices_->send(renamed);
    QAccessibleEvent shown(notification_, QAccessible::ObjectShow);
    notices_->send(shown);
#endif
}
