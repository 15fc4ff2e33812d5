#include "desktop/platform_theme.h"

#include "desktop/desktop_double_click.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>

namespace {

// The desktops for which Qt takes its theme from GTK, as XDG_CURRENT_DESKTOP names them.
constexpr const char* kGtkDesktops[] = {"GNOME", "X-Cinnamon", "Unity", "MATE", "XFCE", "LXDE"};

bool OnGtkDesktop()
{
    for (const QByteArray& desktop : qgetenv("XDG_CURRENT_DESKTOP").split(':'))
        for (const char* gtkDesktop : kGtkDesktops)
            if (desktop.compare(gtkDesktop, Qt::CaseInsensitive) == 0)
                return true;
    return false;
}

}  // namespace

void ChooseDesktopTheme()
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORMTHEME") || !OnGtkDesktop())
        return;
    // Without the desktop's settings Qt loads its own plain theme, as on a desktop without one.
    QGuiApplication::setDesktopSettingsAware(false);
    qAddPreRoutine(TakeDesktopDoubleClickTime);
}
