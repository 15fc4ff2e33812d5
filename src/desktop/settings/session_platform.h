#pragma once

#include <string>

// Which of Qt's window-system platforms the program asks for, before its QApplication exists.
//
// In a Wayland session Qt would pick its Wayland platform, where no client can keep its window
// above the others and the title bar is Qt's own, with minimise and maximise buttons. Where the
// session also runs an X server (XWayland) the window works as it should there, as an X11
// client. The user's own choice of platform is left alone; without an X server Qt picks.

// The platform list to ask for, given QT_QPA_PLATFORM and DISPLAY (nullptr when unset); an empty
// string leaves the choice to Qt. "xcb;wayland": X11 if the X server answers, Wayland if not.
std::string sessionPlatformFor(const char* qpaPlatform, const char* display);

// Sets QT_QPA_PLATFORM as sessionPlatformFor says for this process's environment.
void chooseSessionPlatform();
