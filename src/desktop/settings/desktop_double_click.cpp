/*
 * Asks the X server for the settings manager of the program's screen and takes its double-click
 * time. The manager is whoever owns the screen's _XSETTINGS_S selection, and its window carries
 * the settings as one property, which xSettingsInteger searches. A step that fails gives nothing,
 * and the interval Qt has stays.
 */
#include "desktop/settings/desktop_double_click.h"

#include "desktop/settings/xsettings.h"
#include "desktop/x11_connection.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QStyleHints>

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace {

// The screen of the display the program runs on: DISPLAY's ".screen", 0 where it names none.
int screenNumber()
{
    const QByteArray display = qgetenv("DISPLAY");
    // Looking only after the last colon keeps dots in a host name out of it: "my.host:0.1" leaves
    // "0.1", so screen 1.
    const QByteArray afterColon = display.mid(display.lastIndexOf(':') + 1);
    const qsizetype dot = afterColon.indexOf('.');
    bool ok = false;
    const int number = dot < 0 ? 0 : afterColon.mid(dot + 1).toInt(&ok);
    return ok ? number : 0;
}

// The double-click time that the desktop's settings manager publishes, where there is one.
std::optional<int> desktopDoubleClickTime()
{
    xcb_connection_t* connection = x11Connection();
    if (connection == nullptr)
        return std::nullopt;
    const xcb_atom_t manager =
        existingAtom(connection, "_XSETTINGS_S" + std::to_string(screenNumber()));
    const xcb_atom_t settings = existingAtom(connection, "_XSETTINGS_SETTINGS");
    if (manager == XCB_ATOM_NONE || settings == XCB_ATOM_NONE)
        return std::nullopt;
    const XcbReply<xcb_get_selection_owner_reply_t> owner(xcb_get_selection_owner_reply(
        connection, xcb_get_selection_owner(connection, manager), nullptr));
    if (!owner || owner->owner == XCB_WINDOW_NONE)
        return std::nullopt;
    // A desktop's settings take a few kilobytes; 64 KiB is ample.
    constexpr std::uint32_t kMaxWords = 16384;
    // The length is counted in units of four bytes: 16384 of them make 64 KiB.
    const XcbReply<xcb_get_property_reply_t> property(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, owner->owner, settings, settings, 0, kMaxWords),
        nullptr));
    // A property that does not exist comes back with format 0.
    if (!property || property->format != 8)
        return std::nullopt;
    // The span points into the reply's own memory, so it must not outlive property.
    const std::span<const std::uint8_t> data(
        static_cast<const std::uint8_t*>(xcb_get_property_value(property.get())),
        static_cast<std::size_t>(xcb_get_property_value_length(property.get())));
    return xSettingsInteger(data, "Net/DoubleClickTime");
}

}  // namespace

void takeDesktopDoubleClickTime()
{
    // The setting is a signed integer, so zero and negative values are turned away here.
    if (const std::optional<int> milliseconds = desktopDoubleClickTime();
        milliseconds && *milliseconds > 0)
        QGuiApplication::styleHints()->setMouseDoubleClickInterval(*milliseconds);
}
