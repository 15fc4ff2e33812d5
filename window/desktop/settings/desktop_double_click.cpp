#include "desktop/settings/desktop_double_click.h"

#include "desktop/settings/xsettings.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QStyleHints>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <optional>

namespace {

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }  // NOLINT(*-no-malloc): xcb's
};
template <typename T>
using Reply = std::unique_ptr<T, FreeReply>;

// An atom that exists already: the settings manager's names do once it runs.
xcb_atom_t ExistingAtom(xcb_connection_t* connection, const QByteArray& name)
{
    const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection,
        xcb_intern_atom(connection, 1, static_cast<std::uint16_t>(name.size()), name.constData()),
        nullptr));
    return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

// The screen of the display the program runs on: DISPLAY's ".screen", 0 where it names none.
int ScreenNumber()
{
    const QByteArray display = qgetenv("DISPLAY");
    const QByteArray afterColon = display.mid(display.lastIndexOf(':') + 1);
    const qsizetype dot = afterColon.indexOf('.');
    bool ok = false;
    const int number = dot < 0 ? 0 : afterColon.mid(dot + 1).toInt(&ok);
    return ok ? number : 0;
}

// The double-click time that the desktop's settings manager publishes, where there is one.
std::optional<int> DesktopDoubleClickTime()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr)
        return std::nullopt;
    xcb_connection_t* connection = x11->connection();
    const xcb_atom_t manager =
        ExistingAtom(connection, "_XSETTINGS_S" + QByteArray::number(ScreenNumber()));
    const xcb_atom_t settings = ExistingAtom(connection, "_XSETTINGS_SETTINGS");
    if (manager == XCB_ATOM_NONE || settings == XCB_ATOM_NONE)
        return std::nullopt;
    const Reply<xcb_get_selection_owner_reply_t> owner(xcb_get_selection_owner_reply(
        connection, xcb_get_selection_owner(connection, manager), nullptr));
    if (!owner || owner->owner == XCB_WINDOW_NONE)
        return std::nullopt;
    // A desktop's settings take a few kilobytes; 64 KiB is ample.
    constexpr std::uint32_t kMaxWords = 16384;
    const Reply<xcb_get_property_reply_t> property(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, owner->owner, settings, settings, 0, kMaxWords),
        nullptr));
    if (!property || property->format != 8)
        return std::nullopt;
    const std::span<const std::uint8_t> data(
        static_cast<const std::uint8_t*>(xcb_get_property_value(property.get())),
        static_cast<std::size_t>(xcb_get_property_value_length(property.get())));
    return XSettingsInteger(data, "Net/DoubleClickTime");
}

}  // namespace

void TakeDesktopDoubleClickTime()
{
    if (const std::optional<int> milliseconds = DesktopDoubleClickTime();
        milliseconds && *milliseconds > 0)
        QGuiApplication::styleHints()->setMouseDoubleClickInterval(*milliseconds);
}
