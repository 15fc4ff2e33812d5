#!/usr/bin/env python3
"""Under each window manager a school may run, whatever asks to enlarge or resize the window
(another program's requests, the window manager's own keys or title bar), the window stays at its
size in its normal state where it stood, and above an ordinary window that is made the active one.
Where the window manager lets a program or its menu take the window off "above", put it below
others or shade it (roll it up to its title bar; KWin, mutter, openbox), that is undone too.

    desktops_test.py path/to/kvadreli openbox|icewm|fluxbox|xfwm4|mutter|kwin [WIDTHxHEIGHT]
"""
import subprocess
import sys
import time

from real_window import ANSWER_COLOUR, RealWindowTest, layout, output, window_geometry

test = RealWindowTest()
test.wm = sys.argv[2]
given_screen = sys.argv[3] if len(sys.argv) > 3 else None
if given_screen:
    test.screen = given_screen
test.start(sys.argv[1])
wm = test.wm
size = layout.client_size_text()

# What each window manager does by itself on a key or a double click (its defaults): maximise
# first, then fullscreen.
ALT_F10 = ("Alt+F10 (maximise)", "key", "alt+F10")
ALT_F11 = ("Alt+F11 (fullscreen)", "key", "alt+F11")
TITLE_BAR = ("title-bar double click", "double-click")
own = {"openbox": ([TITLE_BAR], []), "mutter": ([ALT_F10, TITLE_BAR], []),
       "kwin": ([TITLE_BAR], []), "icewm": ([ALT_F10], [ALT_F11]),
       "fluxbox": ([ALT_F10], [ALT_F11]), "xfwm4": ([ALT_F10], [ALT_F11])}
if wm not in own:
    test.abort(f"no requests known for '{wm}'")
own_maximise, own_fullscreen = own[wm]

frame_left, _, frame_top, _ = test.frame_extents()
test.eq(f"{wm}: client area at start", f"{test.width}x{test.height}", size)
# (On a screen with no room for it there, the small-screen test follows where it opens.)
if not given_screen:
    test.eq(f"{wm}: frame's corner at start", f"{test.x - frame_left},{test.y - frame_top}",
            "{},{}".format(*layout.opens_at))

# An ordinary window beside the drill, partly under it: it marks when the window manager has dealt
# with a request, and at the end it is made the active one. On a screen of the test's choosing, as
# large as fits below and right of 40, 40; a window manager keeps a window that fits on the screen
# where it is moved to.
if given_screen:
    screen_width, screen_height = (int(v) for v in given_screen.split("x"))
    other = test.spawn_ordinary_window(f"{screen_width - 124}x{screen_height - 68}+40+40")
else:
    other = test.spawn_ordinary_window()

# A window manager deals with requests in the order they reach the server: once it has moved the
# other window, it has dealt with everything sent before. That lasts only a moment when the request
# was refused; when it was taken, the drill has to undo it.
marker = 0


def wm_has_caught_up():
    global marker
    marker = 1 - marker
    x = 40 + marker * 4
    test.xdotool("windowmove", other, x, 40)
    # The client or its frame there, whichever the window manager takes the request for.
    return test.poll(lambda: x <= (window_geometry(other) or (-100,))[0] <= x + 8)


test.read_geometry()
home = (test.x, test.y)


def state():
    return test.prop("_NET_WM_STATE")


def is_home():
    if not test.read_geometry():
        return False
    now = state()
    return (f"{test.width}x{test.height} {test.x},{test.y}" == f"{size} {home[0]},{home[1]}"
            and "MAXIMIZED" not in now and "FULLSCREEN" not in now)


def expect_home(what):
    """Back where it stood, fixed and in its normal state, and still so a moment later (a window
    manager that fought back would show by then)."""
    if test.poll(is_home) and time.sleep(0.3) is None and is_home():
        test.ok(f"{wm}, {what}: {size} at {home[0]},{home[1]}, normal state")
    else:
        test.fail(f"{wm}, {what}: {test.width}x{test.height} at {test.x},{test.y}, state "
                  f"'{state()}'; expected {size} at {home[0]},{home[1]}, normal state")


def bare_background():
    """A point of the client area on the window's bare background: above the score column."""
    column = layout.score_column
    return column.x + column.width // 2, column.y // 2


def request(what, *command):
    global frame_left, frame_top
    if command[0] == "key":
        # Keys go to the active window; a click on its bare background makes it so.
        test.click(*bare_background())
        if not test.wait_active():
            test.fail(f"{wm}: the drill did not become active")
        test.xdotool("key", "--clearmodifiers", command[1])
    elif command[0] == "double-click":
        frame_left, _, frame_top, _ = test.frame_extents()
        test.xdotool("mousemove", test.x + 300, test.y - frame_top // 2, "click", "--repeat", 2,
                     "--delay", 80, 1)
    else:
        subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    if not wm_has_caught_up():
        test.fail(f"{wm}, {what}: the window manager did not catch up")
    expect_home(what)


request("resize by a program (xdotool)", "xdotool", "windowsize", test.window, "600", "400")
request("resize by a program (wmctrl)", "wmctrl", "-i", "-r", test.window, "-e", "0,-1,-1,700,500")
# Every maximise before every fullscreen: fluxbox drops a window from its "above" layer when it
# maximises it after it has once been fullscreen, whoever undid that (docs/desktops.md).
request("maximise request", "wmctrl", "-i", "-r", test.window, "-b",
        "add,maximized_vert,maximized_horz")
for what, *command in own_maximise:
    request(what, *command)
request("fullscreen request", "wmctrl", "-i", "-r", test.window, "-b", "add,fullscreen")
for what, *command in own_fullscreen:
    request(what, *command)


def on_top():
    """Above the others, not below them, and not shaded: what a window manager's menu or another
    program changed is undone once it has been reported."""
    now = state()
    return ("_NET_WM_STATE_ABOVE" in now.replace(",", " ").split()
            and "_NET_WM_STATE_BELOW" not in now and "_NET_WM_STATE_SHADED" not in now)


def request_state(what, change):
    subprocess.run(["wmctrl", "-i", "-r", test.window, "-b", change])
    if not wm_has_caught_up():
        test.fail(f"{wm}, {what}: the window manager did not catch up")
    if test.poll(on_top) and time.sleep(0.3) is None and on_top() and is_home():
        test.ok(f"{wm}, {what}: above, not below, unshaded, {size} at {home[0]},{home[1]}")
    else:
        test.fail(f"{wm}, {what}: state '{state()}', {test.width}x{test.height} at "
                  f"{test.x},{test.y}")


if wm in ("kwin", "openbox", "mutter"):
    request_state("keep above taken off", "remove,above")
    request_state("keep below", "add,below")
    request_state("shaded", "add,shaded")
    request_state("below and not above at once", "add,below,above")
    request_state("shade toggled", "toggle,shaded")
if wm == "openbox":
    # A window holds other states besides those of its layer, in an order of the window manager's:
    # openbox lists "modal" before "shaded", so that a shade is found only further down the list.
    subprocess.run(["wmctrl", "-i", "-r", test.window, "-b", "add,modal"])
    if not test.poll(lambda: "_NET_WM_STATE_MODAL" in state()):
        test.fail(f"{wm}: the window was not made modal")
    request_state("shaded while modal", "add,shaded")
    subprocess.run(["wmctrl", "-i", "-r", test.window, "-b", "remove,modal"])
if wm == "kwin":
    # KWin lists what its menu offers a window: for the fixed window (its smallest and largest
    # size are its size) neither a resize nor a maximise.
    allowed = test.prop("_NET_WM_ALLOWED_ACTIONS")
    for action in ("_NET_WM_ACTION_RESIZE", "_NET_WM_ACTION_MAXIMIZE_HORZ",
                   "_NET_WM_ACTION_MAXIMIZE_VERT"):
        test.lacks(f"{wm}: allowed actions lack {action.removeprefix('_NET_WM_ACTION_')}",
                   allowed, action)
    # KWin 5 offers fullscreen only to a window it may maximise, so the fixed size withholds it.
    # KWin 6 offers it to every normal window whatever its size hints, and nothing a program sets
    # through Qt changes that short of another window type (off the task bar and switcher): there
    # it is only shown, and the fullscreen requests above and below are undone there as
    # everywhere.
    version = next((line.split()[1] for line in output("kwin_x11", "--version").splitlines()
                    if line.split()[:1] == ["kwin"]), "")
    if version.split(".")[0] == "5":
        test.lacks(f"{wm} {version}: allowed actions lack FULLSCREEN", allowed,
                   "_NET_WM_ACTION_FULLSCREEN")
    else:
        print(f"note: KWin {version or '(version unknown)'} allows: {allowed}")

# Moved elsewhere, it stays there and goes back to the new place. A window manager puts either the
# frame's corner or the client's at the point asked for.
frame_left, _, frame_top, _ = test.frame_extents()
test.xdotool("windowmove", test.window, 200, 100)


def moved():
    return test.read_geometry() and (200, 100) in ((test.x, test.y),
                                                   (test.x - frame_left, test.y - frame_top))


if not test.poll(moved):
    test.abort(f"{wm}: the window is at {test.x},{test.y}, not moved to 200,100 (frame or client)")
home = (test.x, test.y)
if not wm_has_caught_up():
    test.fail(f"{wm}, a move: the window manager did not catch up")
expect_home("a move")
request("fullscreen request after a move", "wmctrl", "-i", "-r", test.window, "-b",
        "add,fullscreen")

test.has(f"{wm}: stays on top (_NET_WM_STATE)", state(), "_NET_WM_STATE_ABOVE")
# A click on the strip of the other window left of the drill, as a user makes it the active one;
# below the drill where the drill stands at the screen's left edge.
frame_left, _, frame_top, _ = test.frame_extents()
if test.x - frame_left > 80:
    test.xdotool("mousemove", test.x - frame_left - 40, test.y + 200, "click", 1)
else:
    test.xdotool("mousemove", test.x + 200, test.y + test.height + 30, "click", 1)
if test.wait_active(other):
    # What the screen shows where the two overlap: the drill's board, two of its answer cells.
    # (Not the stacking list: fluxbox leaves its layers out of it.)
    over = test.shot()
    test.eq(f"{wm}: the drill shows above the window activated after it",
            " ".join(over.pixels(layout.cell_point(3, 4, 20, 20), layout.cell_point(4, 2, 20, 80))),
            f"{ANSWER_COLOUR} {ANSWER_COLOUR}")
else:
    test.fail(f"{wm} did not activate the ordinary window on a click")

test.finish()
