#!/usr/bin/env python3
"""Clicks that must not count, or count once, as the screen and the counters show them:
  - a press on a task released over an answer does nothing: the board stays as it was, and a
    click on that answer afterwards is a miss (no task was chosen), not a match;
  - clicks and a double click on the open help panel, over the tasks it covers, never reach
    them: once it is closed, the answer of a covered task is a miss, not a match;
  - a double click on a task and one on its answer match the pair once: the counters show two
    matches and two misses then, not a third miss from a second click on the matched answer.
The counters are read by comparing the two panels, which show the same digest when they show the
same number.

    clicks_test.py path/to/kvadreli
"""
import sys
import time

from real_window import ANSWER_COLOUR, WHITE, WRONG_COLOUR, RealWindowTest, layout

test = RealWindowTest()
test.start(sys.argv[1])
board = layout.board


def counters(shot):
    """The counters, as "same" when both show the same number, else "differ"."""
    return "same" if shot.counter("matches") == shot.counter("misses") else "differ"


def separate():
    """The desktop's double-click time, which these sessions leave at its default: Qt's 400 ms on
    X11, Windows' 500 ms under Wine. Separate clicks go three times the longer apart, a double
    click's two a third of the shorter."""
    time.sleep(1.5)


def double_click_at(x, y):
    test.xdotool("mousemove", "--window", test.window, x, y, "click", "--repeat", 2, "--delay",
                 133, 1)


def cell_centre(row, column):
    return layout.cell_point(row, column, 20, 20)


start = test.shot()
task_colour = start.cell_fill(0, 0)
test.eq("the counters show the same at start (0)", counters(start), "same")

# A press on task 0,0 moved over answer 3,4 and released there.
x0, y0 = cell_centre(0, 0)
x1, y1 = cell_centre(3, 4)
test.xdotool("mousemove", "--window", test.window, x0, y0, "mousedown", 1, "sleep", 0.2,
             "mousemove", "--window", test.window, (x0 + x1) // 2, (y0 + y1) // 2, "sleep", 0.2,
             "mousemove", "--window", test.window, x1, y1, "sleep", 0.2, "mouseup", 1)
# Nothing to wait for: the state it must keep is the one it has. What comes next shows any change
# it made.
separate()
dragged = test.shot()
test.eq("a press released over another cell leaves the board as it was",
        dragged.signature(board), start.signature(board))
test.click_cell(3, 4, 20, 20)
after_drag = test.wait_for_shot(lambda shot: shot.cell_fill(3, 4) == WRONG_COLOUR)
test.eq("the answer clicked afterwards is a miss: the press chose no task",
        after_drag.cell_fill(3, 4), WRONG_COLOUR)
test.eq("the task pressed keeps its colour", after_drag.cell_fill(0, 0), task_colour)
separate()
# Now a match of that pair: one match, one miss.
test.click_cell(0, 0, 20, 15)
separate()
test.click_cell(3, 4, 80, 50)
matched = test.wait_for_shot(lambda shot: shot.cell_fill(0, 0) == ANSWER_COLOUR)
test.eq("the pair then matches", f"{matched.cell_fill(0, 0)} {matched.cell_fill(3, 4)}",
        f"{ANSWER_COLOUR} {task_colour}")
test.eq("one match and one miss: the counters show the same (1)", counters(matched), "same")
test.ne("and not what they showed at start", matched.counter("matches"), start.counter("matches"))
separate()

# The help panel over the tasks of rows 1 and 2 in columns 0 and 1: a double click over task 1,1
# and a click over task 2,0 (bare panel), then a click over task 1,0 (on the panel's text), whose
# answer is clicked once the panel is closed.
test.press(layout.help_button)
help_open = test.wait_for_shot(lambda shot: shot.cell_fill(1, 0) == WHITE)
if help_open.cell_fill(1, 0) != WHITE:
    test.abort("the help panel did not open")
double_click_at(*layout.cell_point(1, 1, 60, 10))
separate()
test.click_cell(2, 0, 20, 80)
separate()
test.click_cell(1, 0, 130, 80)
separate()
help_clicked = test.shot()
test.eq("clicks on the panel change nothing on it", help_clicked.signature(board),
        help_open.signature(board))
test.press(layout.close_button)
closed = test.wait_for_shot(lambda shot: shot.signature(board) == matched.signature(board))
test.eq("once it is closed the board is as before it opened", closed.signature(board),
        matched.signature(board))
separate()
# The answer of task 1,0 ("0,4" at 2,4): a miss, as no task is chosen.
test.click_cell(2, 4, 20, 20)
after_help = test.wait_for_shot(lambda shot: shot.cell_fill(2, 4) == WRONG_COLOUR)
test.eq("the answer of a task clicked through the panel is a miss", after_help.cell_fill(2, 4),
        WRONG_COLOUR)
test.eq("one match and two misses: the counters differ", counters(after_help), "differ")
separate()

# A double click on task 0,1, then one on its answer 3,3 ("2,1").
double_click_at(*cell_centre(0, 1))
separate()
double_click_at(*cell_centre(3, 3))
test.wait_for_shot(lambda shot: shot.cell_fill(0, 1) == ANSWER_COLOUR)
separate()
doubled = test.shot()
test.eq("double clicks on a task and its answer match them",
        f"{doubled.cell_fill(0, 1)} {doubled.cell_fill(3, 3)}", f"{ANSWER_COLOUR} {task_colour}")
test.eq("once: two matches and two misses, the counters show the same (2)", counters(doubled),
        "same")
test.ne("and not what they showed after one of each", doubled.counter("matches"),
        matched.counter("matches"))

test.finish()
