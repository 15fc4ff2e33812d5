#include "desktop/settings/platform_theme.h"

#include "desktop/settings/config_file_double_click.h"
#include "desktop/settings/desktop_double_click.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>

#include <optional>

namespace {

// The desktops for which Qt loads a theme of its own, as XDG_CURRENT_DESKTOP names them, and
// where each keeps its double-click time.
enum class DoubleClickSource { XSettings, KdeGlobals, LxqtConf };
struct ThemedDesktop {
    const char* name;
    DoubleClickSource doubleClick;
};
constexpr ThemedDesktop kThemedDesktops[] = {
    {"GNOME", DoubleClickSource::XSettings}, {"X-Cinnamon", DoubleClickSource::XSettings},
    {"Unity", DoubleClickSource::XSettings}, {"MATE", DoubleClickSource::XSettings},
    {"XFCE", DoubleClickSource::XSettings},  {"LXDE", DoubleClickSource::XSettings},
    {"KDE", DoubleClickSource::KdeGlobals},  {"LXQt", DoubleClickSource::LxqtConf},
};

// The desktop Qt would load a theme for; KDE also where only KDE_FULL_SESSION names it, as Qt
// takes it.
std::optional<DoubleClickSource> themedDesktopDoubleClick()
{
    const QByteArray current = qgetenv("XDG_CURRENT_DESKTOP");
    if (current.isEmpty())
        return qEnvironmentVariableIsEmpty("KDE_FULL_SESSION")
                   ? std::nullopt
                   : std::optional(DoubleClickSource::KdeGlobals);
    for (const QByteArray& desktop : current.split(':'))
        for (const ThemedDesktop& themed : kThemedDesktops)
            if (desktop.compare(themed.name, Qt::CaseInsensitive) == 0)
                return themed.doubleClick;
    return std::nullopt;
}

// Each runs as the application starts.
void takeKdeDoubleClickTime() { takeConfigFileDoubleClickTime(kKdeDoubleClick); }
void takeLxqtDoubleClickTime() { takeConfigFileDoubleClickTime(kLxqtDoubleClick); }

}  // namespace

void chooseDesktopTheme()
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORMTHEME"))
        return;
    const std::optional<DoubleClickSource> doubleClick = themedDesktopDoubleClick();
    if (!doubleClick)
        return;
    // Without the desktop's settings Qt loads its own plain theme, as on a desktop without one.
    QGuiApplication::setDesktopSettingsAware(false);
    switch (*doubleClick) {
    case DoubleClickSource::XSettings: qAddPreRoutine(takeDesktopDoubleClickTime); break;
    case DoubleClickSource::KdeGlobals: qAddPreRoutine(takeKdeDoubleClickTime); break;
    case DoubleClickSource::LxqtConf: qAddPreRoutine(takeLxqtDoubleClickTime); break;
    }
}
