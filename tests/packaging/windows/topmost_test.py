#!/usr/bin/env python3
"""The drill keeps its place on top on Windows when another program takes it away: a Windows
program of the same session puts it among the windows that are not on top
(SetWindowPos(HWND_NOTOPMOST), take_topmost_away.exe) and sees it come back on top, and the X
window manager sees it above again (_NET_WM_STATE_ABOVE). (Wine does not tell a Windows program
when the X window manager takes "above" away, as wmctrl -b remove,above does: that has no
counterpart on Windows, and is not tried here.)

    topmost_test.py path/to/kvadreli.exe path/to/take_topmost_away.exe
"""
import os
import sys

from msi import SOURCE_DIR

sys.path.insert(0, os.path.join(SOURCE_DIR, "tests", "app", "real_window"))
from real_window import RealWindowTest, layout  # noqa: E402

test = RealWindowTest()
if len(sys.argv) < 3 or not os.path.isfile(sys.argv[2]):
    sys.exit(f"usage: {sys.argv[0]} kvadreli.exe take_topmost_away.exe")
helper = sys.argv[2]
test.start(sys.argv[1])


def above():
    return "_NET_WM_STATE_ABOVE" in test.prop("_NET_WM_STATE").replace(",", " ").split()


if not above():
    test.abort(f"the window is not above others at start: {test.prop('_NET_WM_STATE')}")
test.ok("above others at start")

# By a Windows program. It waits up to 10 s for the window to be back on top, far beyond the few
# milliseconds the window takes.
done = test.wine.run(helper, layout.title, "10")
report = done.stdout.replace("\r", "")
for line in report.splitlines():
    print(f"note: take_topmost_away: {line}")
test.has("it was on top before",
         " ".join(line for line in report.splitlines() if line.startswith("on top before")), "yes")
test.eq("HWND_NOTOPMOST from another program put it back on top",
        sum(line.startswith("back on top after") for line in report.splitlines()), 1)
test.poll(above)
test.that("the window manager sees it above again", above(),
          f"not above in X after HWND_NOTOPMOST: {test.prop('_NET_WM_STATE')}")
# The helper's exit status says the same as its report.
test.eq("take_topmost_away's exit status", done.returncode, 0)

test.finish()
