#!/usr/bin/env python3
"""The window stays above an ordinary window that covers it, also after that window has been made
the active one, by a request (as a task bar does) and by a click on it (as a user does).

    stays_on_top_test.py path/to/kvadreli
"""
import sys

from real_window import ANSWER_COLOUR, RealWindowTest, layout

test = RealWindowTest()
test.start(sys.argv[1])

# An ordinary window without buttons, as large as the drill's and over it, a strip of it showing
# left of the drill.
other = test.spawn_ordinary_window()


def check_drill_shows(how):
    """What shows where the two overlap is the drill: the board's answer cell at row 3, column 4."""
    test.eq(f"{how}: the drill's board shows where the two overlap",
            test.shot().pixel(*layout.cell_point(3, 4, 20, 20)), ANSWER_COLOUR)


test.xdotool("windowactivate", other)
if test.wait_active(other):
    test.that("above the window activated by request", test.is_above(other),
              "the window activated by request is above the drill")
    check_drill_shows("activated by request")
else:
    test.fail("openbox did not activate the ordinary window on request")

# Back to the drill, then a click on the strip of the other window that shows.
test.xdotool("windowactivate", test.window)
if not test.wait_active():
    test.fail("openbox did not give the focus back to the drill")
test.xdotool("mousemove", test.x - 40, test.y + 200, "click", 1)
if test.wait_active(other):
    test.that("above the window activated by a click", test.is_above(other),
              "the window activated by a click is above the drill")
    check_drill_shows("activated by a click")
else:
    test.fail("a click did not activate the ordinary window")

test.finish()
