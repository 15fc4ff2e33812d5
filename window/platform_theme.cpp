#include "platform_theme.h"

#include "config_file_double_click.h"
#include "xsettings.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QStyleHints>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <optional>

namespace {

// The desktops for which Qt loads a theme of its own, as XDG_CURRENT_DESKTOP names them, and
// where each keeps its double-click time.
enum class DoubleClickSource { kXSettings, kKdeGlobals, kLxqtConf };
struct ThemedDesktop {
    const char* name;
    DoubleClickSource doubleClick;
};
constexpr ThemedDesktop kThemedDesktops[] = {
    {"GNOME", DoubleClickSource::kXSettings}, {"X-Cinnamon", DoubleClickSource::kXSettings},
    {"Unity", DoubleClickSource::kXSettings}, {"MATE", DoubleClickSource::kXSettings},
    {"XFCE", DoubleClickSource::kXSettings},  {"LXDE", DoubleClickSource::kXSettings},
    {"KDE", DoubleClickSource::kKdeGlobals},  {"LXQt", DoubleClickSource::kLxqtConf},
};

// The desktop Qt would load a theme for; KDE also where only KDE_FULL_SESSION names it, as Qt
// takes it.
std::optional<DoubleClickSource> ThemedDesktopDoubleClick()
{
    const QByteArray current = qgetenv("XDG_CURRENT_DESKTOP");
    if (current.isEmpty())
        return qEnvironmentVariableIsEmpty("KDE_FULL_SESSION")
                   ? std::nullopt
                   : std::optional(DoubleClickSource::kKdeGlobals);
    for (const QByteArray& desktop : current.split(':'))
        for (const ThemedDesktop& themed : kThemedDesktops)
            if (desktop.compare(themed.name, Qt::CaseInsensitive) == 0)
                return themed.doubleClick;
    return std::nullopt;
}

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
std::optional<int> SettingsManagerDoubleClickTime()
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

void TakeDoubleClickTime(std::optional<int> milliseconds)
{
    if (milliseconds && *milliseconds > 0)
        QGuiApplication::styleHints()->setMouseDoubleClickInterval(*milliseconds);
}

// Each runs as the application starts, once Qt's connection to the X server is open.
void TakeSettingsManagerDoubleClickTime() { TakeDoubleClickTime(SettingsManagerDoubleClickTime()); }
void TakeKdeDoubleClickTime() { TakeDoubleClickTime(DesktopDoubleClickTime(kKdeDoubleClick)); }
void TakeLxqtDoubleClickTime() { TakeDoubleClickTime(DesktopDoubleClickTime(kLxqtDoubleClick)); }

}  // namespace

void ChooseDesktopTheme()
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORMTHEME"))
        return;
    const std::optional<DoubleClickSource> doubleClick = ThemedDesktopDoubleClick();
    if (!doubleClick)
        return;
    // Without the desktop's settings Qt loads its own plain theme, as on a desktop without one.
    QGuiApplication::setDesktopSettingsAware(false);
    switch (*doubleClick) {
    case DoubleClickSource::kXSettings: qAddPreRoutine(TakeSettingsManagerDoubleClickTime); break;
    case DoubleClickSource::kKdeGlobals: qAddPreRoutine(TakeKdeDoubleClickTime); break;
    case DoubleClickSource::kLxqtConf: qAddPreRoutine(TakeLxqtDoubleClickTime); break;
    }
}
