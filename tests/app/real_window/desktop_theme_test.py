#!/usr/bin/env python3
"""The program on a desktop for which Qt would load a platform theme of its own. On a GTK-based
desktop a settings manager (xsettingsd) publishes the desktop's double-click time, 1500 ms; on KDE
Plasma it is in the user's kdeglobals (over a system one's 300 ms), on LXQt in lxqt.conf. The
session's variables name the desktop. Qt loads no GTK, KDE or LXQt theme there, yet two clicks
500 ms apart on an answer cell are one double click, which acts once, as the desktop's time says
(Qt's own is 400 ms, the system kdeglobals' 300 ms); clicks far further apart both count. A
platform theme that the user names is loaded as always. What the session hands on without a
theme still holds on Plasma: the cursor theme and size of the X resources (Adwaita at 48 px), and
(plasma6-scaled) the scale of Xft.dpi.

    desktop_theme_test.py path/to/kvadreli gnome|xfce|named-gtk3|plasma5|plasma6|plasma6-scaled|lxqt
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

from real_window import HERE, WHITE, RealWindowTest, layout, output

DESKTOPS = ("gnome", "xfce", "named-gtk3", "plasma5", "plasma6", "plasma6-scaled", "lxqt")
test = RealWindowTest()
desktop = sys.argv[2] if len(sys.argv) > 2 else ""
if desktop not in DESKTOPS:
    sys.exit(f"usage: desktop_theme_test.py PROGRAM {'|'.join(DESKTOPS)}")
if desktop == "gnome":
    test.program_env = {"XDG_CURRENT_DESKTOP": "GNOME", "QT_QPA_PLATFORMTHEME": ""}
elif desktop == "xfce":
    test.program_env = {"XDG_CURRENT_DESKTOP": "XFCE", "QT_QPA_PLATFORMTHEME": ""}
elif desktop == "named-gtk3":
    test.program_env = {"XDG_CURRENT_DESKTOP": "GNOME", "QT_QPA_PLATFORMTHEME": "gtk3"}
elif desktop.startswith("plasma"):
    test.program_env = {"XDG_CURRENT_DESKTOP": "KDE", "KDE_FULL_SESSION": "true",
                        "KDE_SESSION_VERSION": desktop[len("plasma"):].removesuffix("-scaled"),
                        "QT_QPA_PLATFORMTHEME": ""}
else:
    test.program_env = {"XDG_CURRENT_DESKTOP": "LXQt", "QT_QPA_PLATFORMTHEME": ""}
# The rest of the desktop that a theme would read: a home and system settings folder of the
# test's own, no GTK theme chosen.
home = tempfile.mkdtemp()
test.on_exit(lambda: shutil.rmtree(home, ignore_errors=True))
test.program_env.update(HOME=home, XDG_CONFIG_HOME=f"{home}/.config",
                        XDG_CONFIG_DIRS=f"{home}/xdg", GTK_THEME="", DESKTOP_SESSION="")
os.makedirs(f"{home}/.config/lxqt")
os.makedirs(f"{home}/xdg")


def write(path, text):
    with open(path, "w") as file:
        file.write(text)


if desktop.startswith("plasma"):
    # A light button face of the desktop's own too, which only a KDE theme would hand on.
    write(f"{home}/.config/kdeglobals",
          "[Colors:Button]\nBackgroundNormal=239,223,191\n\n[KDE]\nDoubleClickInterval=1500\n")
    write(f"{home}/xdg/kdeglobals", "[KDE]\nDoubleClickInterval=300\n")
    # The cursor themes the program may find: Adwaita alone. A name a theme lacks is looked up in
    # the system's default theme, which a desktop install points elsewhere (Plasma: Breeze, whose
    # hand is drawn larger); with Adwaita alone the hand is Adwaita's at every machine.
    os.makedirs(f"{home}/icons")
    os.symlink("/usr/share/icons/Adwaita", f"{home}/icons/Adwaita")
    test.program_env["XCURSOR_PATH"] = f"{home}/icons"
elif desktop == "lxqt":
    write(f"{home}/.config/lxqt/lxqt.conf",
          "[General]\ntheme=frost\n\n[Qt]\ndoubleClickInterval=1500\n")


def start_settings_manager():
    if not shutil.which("xsettingsd"):
        test.abort("no xsettingsd; scripts/install-deps test installs it")
    write(f"{home}/xsettingsd.conf", "Net/DoubleClickTime 1500\n")
    test.spawn("xsettingsd", "-c", f"{home}/xsettingsd.conf")
    if not test.poll(lambda: "Took ownership of selection _XSETTINGS_S0" in test.others_output()):
        test.abort("xsettingsd did not take over the settings")


def set_desktop_resources():
    """The X resources a Plasma session sets for its programs."""
    resources = "Xcursor.theme:\tAdwaita\nXcursor.size:\t48"
    if desktop == "plasma6-scaled":
        resources += "\nXft.dpi:\t120"
    subprocess.run(["xprop", "-root", "-f", "RESOURCE_MANAGER", "8s", "-set", "RESOURCE_MANAGER",
                    resources])


if desktop.startswith("plasma"):
    test.before_program = set_desktop_resources
elif desktop != "lxqt":
    test.before_program = start_settings_manager
test.start(sys.argv[1])


def maps():
    try:
        with open(f"/proc/{test.process.pid}/maps") as file:
            return file.read()
    except OSError:
        return ""


def gtk_loaded():
    return re.search(r"/libgtk-3\.so|/platformthemes/libqgtk3\.so", maps())


def theme_loaded():
    """A theme plugin of any desktop, or KDE's or LXQt's libraries."""
    return re.search(r"/platformthemes/|/libKF[56]|/liblxqt", maps())


if desktop.startswith("plasma") or desktop == "lxqt":
    if theme_loaded():
        found = sorted(set(re.findall(r"/\S*(?:platformthemes/|libKF[56]|liblxqt)\S*", maps())))
        test.fail(f"a platform theme is loaded on {desktop}: {' '.join(found)} ")
    else:
        test.ok(f"no platform theme loaded on {desktop}")
    if desktop == "plasma6-scaled":
        width, height = layout.client_size
        test.eq("the window at Xft.dpi's 125 %", f"{test.width}x{test.height}",
                f"{round(width * 1.25)}x{round(height * 1.25)}")
        test.finish()
    if desktop.startswith("plasma"):
        # The pointer over a task cell, in the resources' cursor theme and size.
        point = layout.cell_point(0, 0, 150, 90)
        test.xdotool("mousemove", "--window", test.window, *point)

        def cursor_size():
            return output(sys.executable, f"{HERE}/cursor_size.py").strip()
        if test.poll(lambda: cursor_size() == "48x48"):
            test.ok("the cursor theme and size of the X resources: 48x48")
        else:
            test.fail(f"the pointer is {cursor_size()}, not the resources' 48x48")
        # Qt's own KDE theme (in Qt 6.4, where Debian has no plasma-integration for Qt 6) would
        # have handed on the desktop's button face.
        test.eq("the task cells keep the window's own face, not kdeglobals'",
                test.settled.pixel(*point), "#EFEFEF")
elif desktop == "named-gtk3":
    test.that("the theme the user named (gtk3) is loaded", gtk_loaded(),
              "the theme the user named (gtk3) is not loaded")
elif gtk_loaded():
    test.fail(f"GTK is loaded on a {desktop} desktop")
else:
    test.ok(f"no GTK loaded on a {desktop} desktop")

error_panel = layout.error_panel


def help_shown(shot):
    """Task cell 4 (row 1, column 0), under the help panel when it shows."""
    return shot.pixel(*layout.cell_point(1, 0, 150, 10)) == WHITE


# The desktop's time is 1500 ms: the two clicks of a double click go a third of it apart, clicks
# that must both count three times it apart, far from the limit on both sides however slow the
# machine is. xdotool spaces the pair itself.
double_click_ms = 1500
inside_ms, outside_ms = double_click_ms // 3, double_click_ms * 3
last_click = 0.0


def click_answer_8_at(moment):
    """One click on answer "8" (row 3, column 4) at the moment (time.time()) given."""
    global last_click
    if moment > time.time():
        time.sleep(moment - time.time())
    last_click = time.time()
    test.click_cell(3, 4, 80, 20)


# Answer "8" with no task chosen: each click on it that counts is a wrong answer.
zero = test.shot().signature(error_panel)
test.xdotool("mousemove", "--window", test.window, *layout.cell_point(3, 4, 80, 20),
             "click", "--repeat", 2, "--delay", inside_ms, 1)
last_click = time.time()
# The program handles input in order: once the help panel that "?" opens has shown, both clicks
# have been handled, and drawn with it.
test.press(layout.help_button)
shown = test.wait_for_shot(help_shown)
if not help_shown(shown):
    test.abort("the help panel did not show")
after_pair = shown.signature(error_panel)
test.ne(f"the first of two clicks {inside_ms} ms apart counts", after_pair, zero)
# What one error looks like: «Повторить» sets the counter back, then one single click.
test.press(layout.close_button)
if help_shown(test.wait_for_shot(lambda shot: not help_shown(shot))):
    test.abort("the help panel did not close")
test.press(layout.repeat_button)
if test.wait_for_shot(lambda shot: shot.signature(error_panel) == zero).signature(
        error_panel) != zero:
    test.abort("«Повторить» did not clear the errors")
click_answer_8_at(last_click + outside_ms / 1000)
one = test.wait_for_shot(lambda shot: shot.signature(error_panel) != zero).signature(error_panel)
if one == zero:
    test.abort("a single click counted no error")
test.eq(f"two clicks {inside_ms} ms apart, within the desktop's {double_click_ms} ms, count once",
        after_pair, one)
click_answer_8_at(last_click + outside_ms / 1000)
if test.wait_for_shot(lambda shot: shot.signature(error_panel) != one).signature(
        error_panel) != one:
    test.ok(f"a click {outside_ms} ms after the last counts again")
else:
    test.fail(f"a click {outside_ms} ms after the last counted no error")
test.finish()
