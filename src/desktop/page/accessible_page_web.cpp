#include "desktop/page/accessible_page.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

#include <emscripten/bind.h>
#include <emscripten/val.h>

namespace {

using emscripten::val;

val page() { return val::global("kvadreliPage"); }

// What the page makes of an interface: a button where it can be pressed, a text where it has a
// name to read, a group for the frames that name what they hold; nothing of its own for the
// rest, whose parts it still holds.
const char* kindOf(QAccessibleInterface& iface)
{
    if (iface.actionInterface() != nullptr &&
        iface.actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()))
        return "button";
    switch (iface.role()) {
    case QAccessible::StaticText:
    case QAccessible::Cell:
        return "text";
    case QAccessible::Grouping:
        return "group";
    default:
        return "none";
    }
}

// The interface and its parts, for the page: where it stands in the window, in the window's
// pixels, what it is called and what state it is in.
val describe(QAccessibleInterface& iface, const QWidget& window)
{
    val node = val::object();
    node.set("id", QAccessible::uniqueId(&iface));
    node.set("kind", std::string(kindOf(iface)));
    node.set("name", iface.text(QAccessible::Name).toStdString());
    node.set("description", iface.text(QAccessible::Description).toStdString());
    const QAccessible::State state = iface.state();
    node.set("hidden", static_cast<bool>(state.invisible));
    node.set("focused", static_cast<bool>(state.focused));
    node.set("selected", static_cast<bool>(state.selected));
    const QRect rect = iface.rect();
    const QPoint topLeft = window.mapFromGlobal(rect.topLeft());
    node.set("x", topLeft.x());
    node.set("y", topLeft.y());
    node.set("width", rect.width());
    node.set("height", rect.height());
    val children = val::array();
    for (int i = 0; i < iface.childCount(); ++i) {
        if (QAccessibleInterface* child = iface.child(i))
            children.call<void>("push", describe(*child, window));
    }
    node.set("children", children);
    return node;
}

// A screen reader acts on the page's copy: Qt's accessibility is made active from then on, as
// a desktop's accessibility bus makes it active when a screen reader starts.
void assistiveTechnologyCame()
{
    if (QAccessible::isActive())
        return;
    QPlatformIntegration* integration = QGuiApplicationPrivate::platformIntegration();
    if (integration != nullptr && integration->accessibility() != nullptr)
        integration->accessibility()->setActive(true);
}

// The copy of one window, renewed once after each batch of changes.
class AccessiblePage : public QObject {
public:
    explicit AccessiblePage(QWidget& window) : QObject(&window), window_(window)
    {
        renew_.setSingleShot(true);
        renew_.setInterval(0);
        connect(&renew_, &QTimer::timeout, this, &AccessiblePage::renew);
        // The focus anywhere in the window, and the window's own showing and hiding.
        connect(qApp, &QApplication::focusChanged, this, &AccessiblePage::changed);
        window_.installEventFilter(this);
        current = this;
        renew_.start();
    }

    ~AccessiblePage() override
    {
        if (current == this)
            current = nullptr;
    }

    AccessiblePage(const AccessiblePage&) = delete;
    AccessiblePage& operator=(const AccessiblePage&) = delete;

    static inline AccessiblePage* current = nullptr;

    // Many calls in one batch of events renew the copy once, after them.
    void changed() { renew_.start(); }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        if (event->type() == QEvent::Show || event->type() == QEvent::Hide)
            changed();
        return false;
    }

private:
    void renew()
    {
        QAccessibleInterface* root = QAccessible::queryAccessibleInterface(&window_);
        if (root == nullptr)
            return;
        val tree = describe(*root, window_);
        tree.set("hidden", !window_.isVisible());
        page().call<void>("mirror", tree);
    }

    QWidget& window_;
    QTimer renew_;
};

// Every notice Qt has for assistive technologies, once they are active: what the drill says goes
// to the page's live region, anything else may have changed the copy.
void notice(QAccessibleEvent* event)
{
    if (event->type() == QAccessible::Announcement) {
        const auto* announcement = static_cast<QAccessibleAnnouncementEvent*>(event);
        page().call<void>("say", announcement->message().toStdString());
        return;
    }
    if (AccessiblePage::current != nullptr)
        AccessiblePage::current->changed();
}

QAccessibleInterface* interfaceOf(unsigned id)
{
    return QAccessible::accessibleInterface(static_cast<QAccessible::Id>(id));
}

// The page's copy pressed (a screen reader's click, Enter or Space on it).
void pressFromPage(unsigned id)
{
    assistiveTechnologyCame();
    QAccessibleInterface* iface = interfaceOf(id);
    if (iface != nullptr && iface->actionInterface() != nullptr)
        iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

// The page's copy focused (a screen reader's Tab or its reading cursor on it).
void focusFromPage(unsigned id)
{
    assistiveTechnologyCame();
    QAccessibleInterface* iface = interfaceOf(id);
    if (iface == nullptr)
        return;
    if (auto* widget = qobject_cast<QWidget*>(iface->object());
        widget != nullptr && widget->focusPolicy() != Qt::NoFocus && !widget->hasFocus())
        widget->setFocus(Qt::OtherFocusReason);
}

}  // namespace

std::function<void()> mirrorForAssistiveTechnologies(QWidget& window)
{
    QAccessible::installUpdateHandler(notice);
    QPointer<AccessiblePage> copy = new AccessiblePage(window);
    return [copy] {
        if (copy)
            copy->changed();
    };
}

EMSCRIPTEN_BINDINGS(kvadreli_accessible_page)
{
    emscripten::function("kvadreliPress", &pressFromPage);
    emscripten::function("kvadreliFocus", &focusFromPage);
}
