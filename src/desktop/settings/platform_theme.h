#pragma once

// Chooses, before the QApplication is created, the desktop theme that Qt loads.
//
// On a GTK-based desktop (GNOME, Xfce, MATE, Cinnamon, Unity, LXDE) Qt would load GTK 3 as its
// platform theme before the first frame, which costs a large part of the start-up time and
// memory, for the desktop's palette, fonts, icons and dialogs, none of which the window uses (its
// colours stay its own where the desktop's would not read, its fonts are named, and it has no
// icons or dialogs). Of what the pupil sets on such a desktop, the cursor's theme and size and the
// screen's scale reach Qt without GTK, from the X resources and the settings manager; the
// double-click time reaches it only through GTK, so the program reads it from the desktop's
// settings manager itself once the application starts (takeDesktopDoubleClickTime).
//
// On KDE Plasma (5 and 6) and LXQt Qt loads the desktop's own theme (plasma-integration with KDE
// Frameworks, Breeze and QtQuick; Qt's own KDE theme; lxqt-qtplugin), which costs more than the
// whole window. There too the cursor's theme and size and the scale reach Qt from the session's
// environment and X resources without it, and the double-click time is read from the desktop's
// settings files instead (takeConfigFileDoubleClickTime). A theme that the user names in
// QT_QPA_PLATFORMTHEME is loaded, and on other desktops nothing changes.
void chooseDesktopTheme();
