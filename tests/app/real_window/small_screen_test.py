#!/usr/bin/env python3
"""On a screen with too little room for the window where it opens, it opens as near to that as
keeps all of it, frame included, on the screen's work area; on a screen narrower than the window,
at the screen's left edge, with the score column and «выход» in view. So also where the window
manager is slow to frame the new window (slow-wm): the program places it once the frame is known.

    small_screen_test.py path/to/kvadreli WM WIDTHxHEIGHT [QT_SCALE_FACTOR [slow-wm]]
"""
import sys
import time

from real_window import RealWindowTest, layout, output

test = RealWindowTest()
test.wm = sys.argv[2]
test.screen = sys.argv[3]
scale_text = sys.argv[4] if len(sys.argv) > 4 else "1"
scale = float(scale_text)
test.program_env = {"QT_SCALE_FACTOR": scale_text}
if len(sys.argv) > 5 and sys.argv[5] == "slow-wm":
    test.slow_wm = 1
test.start(sys.argv[1])
# Once placed, the window stays where it is.
time.sleep(0.3)
test.read_geometry()


def scaled(value):
    return int(value * scale + 0.5)


test.eq("client area", f"{test.width}x{test.height}",
        f"{scaled(layout.client_size[0])}x{scaled(layout.client_size[1])}")

left, right, top, bottom = test.frame_extents()
frame_x, frame_y = test.x - left, test.y - top
frame_w, frame_h = left + test.width + right, top + test.height + bottom
# The work area: the screen less the window manager's panels; the whole screen where the window
# manager publishes none (KWin).
screen_w, screen_h = (int(v) for v in test.screen.split("x"))
work_area = output("xprop", "-root", "_NET_WORKAREA")
if " = " in work_area:
    area_x, area_y, area_w, area_h = (int(v) for v in work_area.split(" = ")[1]
                                      .replace(",", " ").split()[:4])
else:
    area_x, area_y, area_w, area_h = 0, 0, screen_w, screen_h
print(f"frame {frame_w}x{frame_h} at {frame_x},{frame_y}; work area {area_w}x{area_h} at "
      f"{area_x},{area_y}")

# Where it opens at 96 dpi; at a scale factor, the same point of the scaled desktop.
want_x, want_y = (scaled(v) for v in layout.opens_at)


def expect_along(what, got, wanted, first, room, length):
    """The frame's place along one axis: the wanted one moved just inside the area, or the area's
    start where the frame is longer than the area. A scale factor may round a pixel either way."""
    if length >= room:
        expected = first
    elif wanted + length > first + room:
        expected = first + room - length
    elif wanted < first:
        expected = first
    else:
        expected = wanted
    test.that(f"{what}: {got} (expected {expected})", expected - 1 <= got <= expected + 1,
              f"{what}: {got}, expected {expected}")


if frame_w <= area_w:
    expect_along("frame's left edge, the whole frame across the area", frame_x, want_x, area_x,
                 area_w, frame_w)
    if want_x + frame_w > area_x + area_w:
        test.ok(f"({layout.opens_at[0]}, {layout.opens_at[1]} does not fit across)")
else:
    # Wider than the screen: the left edge at the screen's; icewm slides the frame's border out to
    # the left itself, to show more of the client.
    test.that(f"left edge at the screen's: frame at {frame_x}, client at {test.x}",
              frame_x <= area_x and test.x >= area_x,
              f"left edge: frame at {frame_x}, client at {test.x}; expected the left edge at "
              f"{area_x}")
# Taller than the work area: the top edge at the area's, the title bar in view.
expect_along("frame's top edge, the whole frame down the area or the title bar in view", frame_y,
             want_y, area_y, area_h, frame_h)

# «выход», the score column's last button, in view: its caption (the middle 80 px of the button)
# lies left of the screen's right edge, and a click on it ends the program. A window manager's
# thick border may hide the button's last pixels.
exit_button = layout.exit_button
exit_centre_x, exit_centre_y = exit_button.centre()
caption_right = int(test.x + (exit_centre_x + 40) * scale)
test.that(f"«выход» in view: its caption ends at {caption_right}", caption_right <= screen_w,
          f"«выход» runs off the screen: its caption ends at {caption_right} of {screen_w}")
print(f"the button ends at {int(test.x + exit_button.right * scale)} of {screen_w}")
exit_x, exit_y = int(test.x + exit_centre_x * scale), int(test.y + exit_centre_y * scale)
test.xdotool("mousemove", exit_x, exit_y, "click", 1)
if test.wait_exit(test.patience):
    test.eq("a click on «выход» ends the program", test.status, 0)
else:
    test.fail(f"a click on «выход» at {exit_x},{exit_y} did not end the program")

test.finish()
