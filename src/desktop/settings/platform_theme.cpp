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

// Each runs as the application starts.
void TakeKdeDoubleClickTime() { TakeConfigFileDoubleClickTime(kKdeDoubleClick); }
void TakeLxqtDoubleClickTime() { TakeConfigFileDoubleClickTime(kLxqtDoubleClick); }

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
    case DoubleClickSource::kXSettings: qAddPreRoutine(TakeDesktopDoubleClickTime); break;
    case DoubleClickSource::kKdeGlobals: qAddPreRoutine(TakeKdeDoubleClickTime); break;
    case DoubleClickSource::kLxqtConf: qAddPreRoutine(TakeLxqtDoubleClickTime); break;
    }
}
