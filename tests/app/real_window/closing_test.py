#!/usr/bin/env python3
"""Each way of closing the window ends the program at once, with exit status 0 and no question
asked (a question would keep it running):
  close-box    a click on the close box in openbox's title bar
  alt-f4       Alt+F4, which openbox turns into a request to close the active window
  exit-button  a click on "выход"

    closing_test.py path/to/kvadreli close-box|alt-f4|exit-button
"""
import re
import sys

from real_window import RealWindowTest, layout, output

WAYS = ("close-box", "alt-f4", "exit-button")
test = RealWindowTest()
if len(sys.argv) < 3 or sys.argv[2] not in WAYS:
    sys.exit(f"usage: {sys.argv[0]} path/to/kvadreli {'|'.join(WAYS)}")
way = sys.argv[2]
test.start(sys.argv[1])


def close_box_centre():
    """openbox draws each title-bar button as a small square window inside its frame; with its
    default layout the close box is the rightmost. Its centre on the screen, or None."""
    frame = re.search(r"Parent window id: (0x[0-9a-f]+)", output("xwininfo", "-tree", "-id",
                                                                 test.window))
    if not frame:
        return None
    best_x, best = -1, None
    for button in re.findall(r"^\s+(0x[0-9a-f]+)", output("xwininfo", "-tree", "-id",
                                                          frame.group(1)), re.M):
        info = output("xwininfo", "-id", button)
        if "Map State: IsViewable" not in info:
            continue
        x, y, w, h = (int(re.search(pattern, info).group(1)) for pattern in (
            r"Absolute upper-left X:\s+(-?\d+)", r"Absolute upper-left Y:\s+(-?\d+)",
            r"\n\s*Width:\s+(\d+)", r"\n\s*Height:\s+(\d+)"))
        # A square in the title bar, above the client area.
        if w == h and 6 <= w <= 40 and y + h <= test.y and x > best_x:
            best_x, best = x, (x + w // 2, y + h // 2)
    return best


if way == "close-box":
    centre = close_box_centre()
    if not centre:
        test.abort("found no close box in the title bar")
    test.xdotool("mousemove", *centre, "click", 1)
elif way == "alt-f4":
    # Typed as a user types it, to the active window: Alt held, then F4. openbox takes the key
    # before the program sees it. (Both keys sent at once were now and then lost on a busy
    # machine.)
    if not test.wait_active():
        test.abort("the window did not become the active one")
    test.xdotool("keydown", "alt", "sleep", 0.1, "key", "F4", "sleep", 0.1, "keyup", "alt")
else:
    test.press(layout.exit_button)

if test.wait_exit(5):
    test.eq(f"exit status after closing by {way}", test.status, 0)
else:
    test.fail(f"the program still runs 5 s after closing by {way}")

test.finish()
