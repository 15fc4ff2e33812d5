#!/usr/bin/env python3
"""In a Wayland session, the program runs as an X11 client through XWayland, where its window can
stay on top with its dialog frame; an explicit choice of platform is honoured; without XWayland it
runs on Wayland. The session is a headless compositor of its own with XWayland: weston's, or
mutter's as in GNOME's Wayland session (there the X11 window also stays on top).

    wayland_session_test.py path/to/kvadreli weston|mutter
"""
import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

from real_window import layout, output
from checks import Checks, enter_test_environment, missing_tools, poll
from xsession import end

enter_test_environment()
test = Checks()
PATIENCE = 20
program, compositor = sys.argv[1], sys.argv[2]
if not os.access(program, os.X_OK):
    print(f"FAIL: no program at '{program}'", file=sys.stderr)
    sys.exit(1)
for tool in missing_tools(compositor, "Xwayland", "dbus-daemon", "xdotool", "xwininfo", "xprop"):
    print(f"FAIL: missing {tool}; scripts/install-deps test installs it", file=sys.stderr)
    sys.exit(1)

work = tempfile.mkdtemp()
runtime = f"{work}/runtime"
os.mkdir(runtime, 0o700)
os.mkdir(f"{work}/home", 0o700)
socket = "kvadreli-wayland"
processes = {}


def cleanup():
    end(processes.get("program"))
    # The compositor ends its XWayland server with it.
    end(processes.get("compositor"))
    end(processes.get("bus"))
    shutil.rmtree(work, ignore_errors=True)


test.on_exit(cleanup)

# The compositor's environment: nothing of the desktop the test runs in.
session_env = {k: v for k, v in os.environ.items()
               if k not in ("DISPLAY", "WAYLAND_DISPLAY", "XAUTHORITY")}
session_env.update(HOME=f"{work}/home", XDG_CONFIG_HOME=f"{work}/home/.config",
                   XDG_CACHE_HOME=f"{work}/home/.cache", XDG_DATA_HOME=f"{work}/home/.local/share",
                   XDG_RUNTIME_DIR=runtime)
x_display, x_authority = "", ""


def read_file(path):
    try:
        with open(path, errors="replace") as file:
            return file.read()
    except OSError:
        return ""


compositor_out = open(f"{work}/compositor.out", "w")
if compositor == "weston":
    # Without rendering; XWayland starts when the first X client connects.
    processes["compositor"] = subprocess.Popen(
        ["weston", "--backend=headless-backend.so", "--xwayland", f"--socket={socket}",
         "--no-config", "--idle-time=0", "--width=1280", "--height=800",
         f"--log={work}/compositor.log"], env=session_env, stdout=compositor_out,
        stderr=subprocess.STDOUT)

    def read_x_display():
        global x_display
        found = re.search(r"xserver listening on display (:\d+)",
                          read_file(f"{work}/compositor.log"))
        x_display = found.group(1) if found else ""
        return True
elif compositor == "mutter":
    # On a session bus of its own, as GNOME runs it; XWayland with an authority file.
    processes["bus"] = subprocess.Popen(
        ["dbus-daemon", "--session", "--nofork", f"--address=unix:path={runtime}/bus"],
        stdout=open(f"{work}/bus.log", "w"), stderr=subprocess.STDOUT)
    if not poll(PATIENCE, lambda: os.path.exists(f"{runtime}/bus")):
        print("FAIL: no session bus", file=sys.stderr)
        sys.exit(1)
    processes["compositor"] = subprocess.Popen(
        ["mutter", "--wayland", "--headless", "--virtual-monitor", "1280x800",
         f"--wayland-display={socket}", "--sm-disable"], cwd=work,
        env={**session_env, "DBUS_SESSION_BUS_ADDRESS": f"unix:path={runtime}/bus"},
        stdout=open(f"{work}/compositor.log", "w"), stderr=subprocess.STDOUT)

    def read_x_display():
        global x_display, x_authority
        found = re.search(r"Using public X11 display (:\d+)", read_file(f"{work}/compositor.log"))
        x_display = found.group(1) if found else ""
        authorities = sorted(glob.glob(f"{runtime}/.mutter-Xwaylandauth.*"))
        x_authority = authorities[0] if authorities else ""
        return bool(x_authority)
else:
    print(f"FAIL: no compositor '{compositor}'", file=sys.stderr)
    sys.exit(1)


def compositor_ready():
    if processes["compositor"].poll() is not None:
        return False
    if not os.path.exists(f"{runtime}/{socket}"):
        return False
    return read_x_display() and x_display


if not poll(PATIENCE, compositor_ready):
    for log in sorted(glob.glob(f"{work}/compositor.*")):
        sys.stderr.write(read_file(log))
    print(f"FAIL: {compositor} with XWayland did not start", file=sys.stderr)
    sys.exit(1)
print(f"{compositor} on {socket}, its XWayland on {x_display}", flush=True)


def x(*command):
    """An X11 tool on the compositor's XWayland."""
    return output(*command, env={**os.environ, "DISPLAY": x_display, "XAUTHORITY": x_authority})


desktop = "GNOME" if compositor == "mutter" else compositor
program_log = open(f"{work}/program.log", "a")


def start_program(platform, display):
    """The program in the Wayland session, with QT_QPA_PLATFORM and DISPLAY as the case says (None
    for unset)."""
    env = {k: v for k, v in os.environ.items() if k not in (
        "QT_QPA_PLATFORM", "DISPLAY", "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS",
        "QT_STYLE_OVERRIDE", "QT_WAYLAND_SHELL_INTEGRATION", "XAUTHORITY")}
    env.update(XDG_SESSION_TYPE="wayland", XDG_CURRENT_DESKTOP=desktop, WAYLAND_DISPLAY=socket,
               XDG_RUNTIME_DIR=runtime)
    if platform:
        env["QT_QPA_PLATFORM"] = platform
    if display:
        env["DISPLAY"] = display
        if x_authority:
            env["XAUTHORITY"] = x_authority
    processes["program"] = subprocess.Popen([program], env=env, stdout=program_log,
                                            stderr=subprocess.STDOUT)


def stop_program():
    end(processes.pop("program", None))


def x_window():
    found = x("xdotool", "search", "--onlyvisible", "--pid",
              str(processes["program"].pid)).split()
    return found[0] if found else ""


def platform_loaded():
    """Which of Qt's platform plugins the running program has loaded."""
    maps = read_file(f"/proc/{processes['program'].pid}/maps")
    return sorted(set(re.findall(r"libq(?:xcb|wayland)[a-z-]*\.so", maps)))


def on_wayland():
    return processes["program"].poll() is None and any("wayland" in p for p in platform_loaded())


# No platform chosen, XWayland at hand: an X11 client on XWayland, its window the drill's.
start_program(None, x_display)
window = poll(PATIENCE, x_window)
if window:
    info = x("xwininfo", "-id", window)
    size = "x".join(re.search(rf"\n\s*{name}:\s+(\d+)", info).group(1)
                    for name in ("Width", "Height"))
    test.that(f"no platform chosen: an X11 window, {layout.client_size_text()}",
              size == layout.client_size_text(),
              f"no platform chosen: the X11 window is {size}")
    if any("wayland" in p for p in platform_loaded()):
        test.fail("no platform chosen: the Wayland plugin is loaded too")
    # weston's X11 window manager knows no "above"; mutter's does.
    if compositor == "mutter":
        state = x("xprop", "-id", window, "_NET_WM_STATE")
        test.that("no platform chosen: stays on top", "_NET_WM_STATE_ABOVE" in state,
                  f"no platform chosen: not on top ({state.strip()})")
else:
    test.fail(f"no platform chosen: no X11 window of the program on {x_display} (it loaded: "
              f"{' '.join(platform_loaded())} )")
stop_program()

# The user chose Wayland: on Wayland, no X11 window.
start_program("wayland", x_display)
if poll(PATIENCE, on_wayland):
    time.sleep(1)
    if x_window():
        test.fail("QT_QPA_PLATFORM=wayland: an X11 window all the same")
    elif processes["program"].poll() is not None:
        test.fail("QT_QPA_PLATFORM=wayland: the program ended")
    else:
        test.ok("QT_QPA_PLATFORM=wayland: on Wayland")
else:
    test.fail(f"QT_QPA_PLATFORM=wayland: not on Wayland (it loaded: "
              f"{' '.join(platform_loaded())} )")
stop_program()

# No X server in the session: on Wayland.
start_program(None, None)
if poll(PATIENCE, on_wayland) and time.sleep(1) is None and processes["program"].poll() is None:
    test.ok("without XWayland: on Wayland")
else:
    test.fail("without XWayland: not running on Wayland")
stop_program()


def report():
    print("--- the program's output:", file=sys.stderr)
    sys.stderr.write(read_file(f"{work}/program.log"))
    print(f"--- {compositor}'s log:", file=sys.stderr)
    sys.stderr.write(read_file(f"{work}/compositor.log"))


test.on_failure(report)
test.finish()
