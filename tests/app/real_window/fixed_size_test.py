#!/usr/bin/env python3
"""The window keeps its size whatever asks to change it: a program's resize request, a request to
maximise it, and the user dragging it larger with the window manager's Alt + right button.

    fixed_size_test.py path/to/kvadreli
"""
import subprocess
import sys

from real_window import RealWindowTest, layout

test = RealWindowTest()
test.start(sys.argv[1])
size = layout.client_size_text()


def settle_by_moving_to(x, y):
    """A refused request leaves nothing to wait for. openbox deals with requests in the order they
    reach the server, so once a later move has taken effect the earlier request has been dealt
    with. x, y: the frame's corner."""
    left, _, top, _ = test.frame_extents()
    test.xdotool("windowmove", test.window, x, y)
    if not test.poll(lambda: test.read_geometry() and (test.x, test.y) == (x + left, y + top)):
        test.abort(f"the window did not move to {x},{y} (client at {test.x},{test.y})")


test.xdotool("windowsize", test.window, 600, 400)
settle_by_moving_to(200, 100)
test.eq("client area after a resize request", f"{test.width}x{test.height}", size)

subprocess.run(["wmctrl", "-i", "-r", test.window, "-b", "add,maximized_vert,maximized_horz"])
settle_by_moving_to(150, 90)
test.eq("client area after a maximise request", f"{test.width}x{test.height}", size)
state = test.prop("_NET_WM_STATE")
test.lacks("not maximised across", state, "_NET_WM_STATE_MAXIMIZED_HORZ")
test.lacks("not maximised down", state, "_NET_WM_STATE_MAXIMIZED_VERT")

# openbox resizes a window when it is dragged with Alt and the right button held. It reads the drag
# from separate motion events, so the gesture is paced as a hand would make it. The grab is near
# the bottom-right corner, on the window's bare background.
grab_x, grab_y = test.x + test.width - 3, test.y + test.height - 3
test.xdotool("mousemove", grab_x, grab_y, "sleep", 0.1, "keydown", "alt", "sleep", 0.1,
             "mousedown", 3, "sleep", 0.1, "mousemove", grab_x + 10, grab_y + 10, "sleep", 0.1,
             "mousemove", grab_x + 120, grab_y + 90, "sleep", 0.1, "mouseup", 3, "sleep", 0.1,
             "keyup", "alt")
settle_by_moving_to(*layout.opens_at)
test.eq("client area after dragging its corner", f"{test.width}x{test.height}", size)

test.finish()
