// The window's layer on X11: the states are the window's _NET_WM_STATE, which the window manager
// keeps; changes are asked of the window manager by the client messages of EWMH, and each change
// of the property is reported to the window as a PropertyNotify.
#include "desktop/window_keeping/window_layer.h"

#include "desktop/x11_connection.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace {

// Listens on Qt's own X11 connection through a native event filter and keeps the atoms it looked
// up once. stateAtom_ also tells whether the layer can work: without a connection or that atom it
// stays XCB_ATOM_NONE, no filter is installed, read() gives nothing and ask() does nothing. The
// window is held by reference, so it must outlive this object.
class X11Layer : public WindowLayer, public QAbstractNativeEventFilter {
public:
    X11Layer(QWidget& window, std::function<void()> changed)
        : window_(window), changed_(std::move(changed)), connection_(x11Connection())
    {
        if (connection_ == nullptr)
            return;
        // The atoms come back in the order of the names, which the indexes below rely on.
        const std::vector<xcb_atom_t> atoms =
            atomsNamed(connection_, {"_NET_WM_STATE", "_NET_WM_STATE_ABOVE", "_NET_WM_STATE_BELOW",
                                "_NET_WM_STATE_SHADED"});
        stateAtom_ = atoms[0];
        above_ = atoms[1];
        below_ = atoms[2];
        shaded_ = atoms[3];
        if (stateAtom_ != XCB_ATOM_NONE)
            QCoreApplication::instance()->installNativeEventFilter(this);
    }

    ~X11Layer() override
    {
        // The application object may be gone before this one. Where the constructor installed no
        // filter, Qt ignores the removal.
        if (QCoreApplication::instance() != nullptr)
            QCoreApplication::instance()->removeNativeEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* /*result*/) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        // The top bit of response_type marks an event that a client sent with SendEvent; masking
        // it off compares the event's type alone.
        if ((event->response_type & 0x7F) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto* property = static_cast<const xcb_property_notify_event_t*>(message);
        const QWindow* handle = window_.windowHandle();
        // The filter sees the events of the whole application, so both the property and the window
        // have to match.
        if (handle != nullptr && property->atom == stateAtom_ &&
            property->window == static_cast<xcb_window_t>(handle->winId()))
            changed_();
        // False lets Qt go on handling the event, also after changed_() has run.
        return false;
    }

    std::optional<LayerStates> read() const override
    {
        const QWindow* handle = window_.windowHandle();
        // The check of stateAtom_ covers a null connection too, as the constructor looks up atoms
        // only when it has one.
        if (stateAtom_ == XCB_ATOM_NONE || handle == nullptr || !handle->isVisible())
            return std::nullopt;
        // The whole list: a window holds a few states (modal, skipping the task bar, ...) in an
        // order of the window manager's, and those of the layer may come anywhere in it; 64 is
        // ample.
        constexpr std::uint32_t kMaxStates = 64;
        // Waits for the server's answer. The property is read from its start and not deleted, and
        // kMaxStates counts 32-bit units, here one atom each. With no place given for an error, a
        // failed request shows only as a null reply.
        const XcbReply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
            connection_,
            xcb_get_property(connection_, 0, id(*handle), stateAtom_, XCB_ATOM_ATOM, 0, kMaxStates),
            nullptr));
        // A window without the property answers with format 0, so its states read as unknown, not
        // as all off.
        if (!reply || reply->format != 32)
            return std::nullopt;
        // The value's length is in bytes: three atoms give 12, divided by 4. The span points into
        // the reply, which has to live until the last has() below.
        const std::span<const xcb_atom_t> states(
            static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get())),
            static_cast<std::size_t>(xcb_get_property_value_length(reply.get())) /
                sizeof(xcb_atom_t));
        const auto has = [&](xcb_atom_t state) {
            return std::ranges::find(states, state) != states.end();
        };
        return LayerStates{has(above_), has(below_), has(shaded_)};
    }

    void ask(std::span<const LayerRequest> requests) override
    {
        const QWindow* handle = window_.windowHandle();
        if (stateAtom_ == XCB_ATOM_NONE || handle == nullptr || requests.empty())
            return;
        for (const LayerRequest& request : requests)
            requestState(id(*handle), request.on ? Add : Remove, atomOf(request.state));
        // xcb buffers requests; without the flush they could wait until something else is written
        // to the connection.
        xcb_flush(connection_);
    }

private:
    // EWMH's request to the window manager to change a state of the window.
    enum StateAction : std::uint32_t { Remove = 0, Add = 1 };

    // QWindow::winId() creates the native window where there is none yet, so this is more than a
    // lookup.
    static xcb_window_t id(const QWindow& handle)
    {
        return static_cast<xcb_window_t>(handle.winId());
    }

    xcb_atom_t atomOf(LayerState state) const
    {
        switch (state) {
        case LayerState::Above: return above_;
        case LayerState::Below: return below_;
        case LayerState::Shaded: return shaded_;
        }
        return XCB_ATOM_NONE;
    }

    void requestState(xcb_window_t window, StateAction action, xcb_atom_t state) const
    {
        // The message goes to the root window, where the window manager listens under the two
        // substructure masks below; event.window names the window it is about.
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = window;
        event.type = stateAtom_;
        event.data.data32[0] = action;
        event.data.data32[1] = state;
        // One message can name two states; zero leaves the second unused.
        event.data.data32[2] = 0;
        event.data.data32[3] = 1;  // the request comes from an application
        xcb_send_event(connection_, 0, screen->root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&event));  // NOLINT(*-reinterpret-cast)
    }

    QWidget& window_;
    std::function<void()> changed_;
    xcb_connection_t* connection_;
    xcb_atom_t stateAtom_ = XCB_ATOM_NONE;
    xcb_atom_t above_ = XCB_ATOM_NONE;
    xcb_atom_t below_ = XCB_ATOM_NONE;
    xcb_atom_t shaded_ = XCB_ATOM_NONE;
};

}  // namespace

std::unique_ptr<WindowLayer> WindowLayer::of(QWidget& window, std::function<void()> changed)
{
    return std::make_unique<X11Layer>(window, std::move(changed));
}
