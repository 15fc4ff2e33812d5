/*
 * Watches the X11 events of the application for changes of the window's state property and asks
 * the window manager to undo the unwanted ones. The event filter only starts a timer; when that
 * runs out, Check reads the whole state afresh and sends a request for each thing that is wrong.
 * The state atom, fetched in the constructor, ties the two together, and while it is zero the
 * filter ignores events.
 */
#include "desktop/window_keeping/stays_above.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <span>

namespace {

// As the fixed window: a window manager reports one change in several steps; the state is looked
// at once they have come in.
constexpr int kSettleMs = 20;

// xcb hands over replies allocated with malloc, so they need free, not delete; the smart pointer
// does it on early returns too.
struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }  // NOLINT(*-no-malloc): xcb's
};
template <typename T>
using Reply = std::unique_ptr<T, FreeReply>;

// Null when Qt runs on a platform other than X11, such as Wayland.
xcb_connection_t* X11Connection()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

// Waits for the server's answer. The 0 makes the server create a missing atom, so XCB_ATOM_NONE
// means that the request failed.
xcb_atom_t Atom(xcb_connection_t* connection, const char* name)
{
    const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection,
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
        nullptr));
    return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

// EWMH's request to the window manager to change a state of the window, from an application.
enum StateAction : std::uint32_t { kRemove = 0, kAdd = 1 };
void RequestState(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t stateAtom,
                  StateAction action, xcb_atom_t state)
{
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = stateAtom;
    event.data.data32[0] = action;
    event.data.data32[1] = state;
    event.data.data32[2] = 0;
    event.data.data32[3] = 1;  // the request comes from an application
    // While a window is mapped its state belongs to the window manager, so the change is requested
    // through the root window rather than written to the property. The event is only queued here;
    // Check flushes it.
    xcb_send_event(connection, 0, screen->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&event));  // NOLINT(*-reinterpret-cast)
}

}  // namespace

StaysAbove::StaysAbove(QWidget* window) : QObject(window), window_(window)
{
    xcb_connection_t* connection = X11Connection();
    if (connection == nullptr)
        return;
    stateAtom_ = Atom(connection, "_NET_WM_STATE");
    settle_.setSingleShot(true);
    // Starting a running timer begins its wait again: changes at 0, 5 and 12 ms lead to one check,
    // at about 32 ms.
    settle_.setInterval(kSettleMs);
    connect(&settle_, &QTimer::timeout, this, &StaysAbove::Check);
    QCoreApplication::instance()->installNativeEventFilter(this);
}

StaysAbove::~StaysAbove()
{
    // The application object may already be gone when the window is destroyed.
    if (QCoreApplication::instance() != nullptr)
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool StaysAbove::nativeEventFilter(const QByteArray& eventType, void* message, qintptr* /*result*/)
{
    if (stateAtom_ == XCB_ATOM_NONE || eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit marks events sent by another client; masking it off lets those count too.
    if ((event->response_type & 0x7F) != XCB_PROPERTY_NOTIFY)
        return false;
    const auto* property = static_cast<const xcb_property_notify_event_t*>(message);
    const QWindow* handle = window_->windowHandle();
    // The filter sees events of the application's other windows as well, and the handle is null
    // until the native window exists.
    if (handle != nullptr && property->atom == stateAtom_ &&
        property->window == static_cast<xcb_window_t>(handle->winId()))
        settle_.start();
    return false;
}

void StaysAbove::Check()
{
    xcb_connection_t* connection = X11Connection();
    const QWindow* handle = window_->windowHandle();
    if (connection == nullptr || handle == nullptr || !handle->isVisible())
        return;
    const auto window = static_cast<xcb_window_t>(handle->winId());
    // A window holds a few states; 64 is ample.
    const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, stateAtom_, XCB_ATOM_ATOM, 0, 64),
        nullptr));
    if (!reply || reply->format != 32)
        return;
    // The length is in bytes: 12 bytes are three atoms.
    const std::span<const xcb_atom_t> states(
        static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get())),
        static_cast<std::size_t>(xcb_get_property_value_length(reply.get())) / sizeof(xcb_atom_t));
    const auto has = [&](xcb_atom_t state) { return std::ranges::find(states, state) != states.end(); };
    const xcb_atom_t above = Atom(connection, "_NET_WM_STATE_ABOVE");
    const xcb_atom_t below = Atom(connection, "_NET_WM_STATE_BELOW");
    const xcb_atom_t shaded = Atom(connection, "_NET_WM_STATE_SHADED");
    // A granted request changes the property and so brings another check. That one finds nothing
    // to correct and sends nothing, which ends the cycle.
    if (has(below))
        RequestState(connection, window, stateAtom_, kRemove, below);
    if (has(shaded))
        RequestState(connection, window, stateAtom_, kRemove, shaded);
    if (!has(above))
        RequestState(connection, window, stateAtom_, kAdd, above);
    // xcb buffers requests, so without this they could sit unsent.
    xcb_flush(connection);
}
