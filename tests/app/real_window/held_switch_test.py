#!/usr/bin/env python3
"""A switch held down for 4 s presses once, or with two switches moves once, with the X server's
key repeat on, as every desktop has it: the server then sends the held key again every few tens of
milliseconds, each time as a release and a press made at the same moment, which reach the program
unmarked as repeats when the machine is busy.

    held_switch_test.py path/to/kvadreli one    # --switch=5: the ring stays 10 s on the first
                                                # target after a press, so that a second press
                                                # within the hold would press what it is on
    held_switch_test.py path/to/kvadreli two    # --two-switches: Space held moves once, Return
                                                # held presses once

Each hold waits for the ring on the target first and for the window to show the press's outcome
after it; any further press shows as a mark, a red cell or a ring elsewhere. The board:

  3,2 : 0,4 (0,0)   0,084 : 0,04 (0,1)   ...   answers: 0,4 (2,4)  2,1 (3,3)  8 (3,4) ...
"""
import sys
import time

from real_window import ANSWER_COLOUR, WRONG_COLOUR, RealWindowTest, layout
from scan_look import lit, start_with_key_repeat

mode = sys.argv[2]
test = RealWindowTest()
start_with_key_repeat(test, sys.argv[1],
                      ["--switch=5"] if mode == "one" else ["--two-switches"])

start = test.shot()
task_colour = start.cell_fill(0, 0)
misses_at_start = start.counter("misses")
HOLD = 4


def ring_on(name, what):
    shot = test.wait_for_shot(lambda s: lit(s) == name)
    if lit(shot) != name:
        test.abort(f"{what}: the ring should be on {name}, it is on '{lit(shot)}'")
    return shot


def hold(key):
    """The switch held down for HOLD seconds, as a switch interface holds its key."""
    test.xdotool("keydown", key)
    time.sleep(HOLD)
    test.xdotool("keyup", key)


def red_cells(shot):
    return " ".join(f"{c.row},{c.column}" for c in layout.cells
                    if c.role != "blank" and shot.cell_fill(c.row, c.column) == WRONG_COLOUR)


def settled(what, ring, marked, colours):
    """After a hold: the ring on one control, the marked task, no cell red, the misses as at the
    start, and the given cells in the given colours; waits for it, then a second later looks
    again, so that a late press would show."""
    def shows(shot):
        return (lit(shot) == ring and shot.marked_cells() == marked and red_cells(shot) == ""
                and all(shot.cell_fill(*cell) == colour for cell, colour in colours.items()))
    test.wait_for_shot(shows)
    time.sleep(1)
    shot = test.shot()
    test.eq(f"{what}: the ring", lit(shot), ring)
    test.eq(f"{what}: the chosen task", shot.marked_cells(), marked)
    test.eq(f"{what}: no cell red", red_cells(shot), "")
    test.that(f"{what}: no miss counted", shot.counter("misses") == misses_at_start)
    for cell, colour in colours.items():
        test.eq(f"{what}: the cell {cell[0]},{cell[1]}", shot.cell_fill(*cell), colour)


matched = {(0, 0): ANSWER_COLOUR, (3, 4): task_colour}
if mode == "one":
    ring_on("0,0", "at start")
    hold("space")
    settled("Space held on the first task chose it once", "2,4", "0,0", {})
    # A helper's arrow takes the ring to its answer, "8".
    test.key("Down")
    ring_on("3,4", "Down from the first candidate")
    hold("space")
    settled("Space held on its answer matched it once", "0,1", "", matched)
    hold("space")
    settled("Space held on the next task chose it once", "2,4", "0,1", matched)
else:
    ring_on("0,0", "at start")
    hold("space")
    settled("Space held moved the ring once", "0,1", "", {})
    hold("Return")
    settled("Return held chose the task once", "2,4", "0,1", {})
    hold("space")
    settled("Space held moved on to the next candidate once", "3,3", "0,1", {})
    hold("Return")
    settled("Return held on its answer matched it once", "0,0", "",
            {(0, 1): ANSWER_COLOUR, (3, 3): task_colour})

test.finish()
