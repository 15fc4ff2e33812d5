#!/usr/bin/env python3
"""kvadreli --switch=5, played with Space alone, as a single switch sends it: the ring moves by
itself, and Space goes only once the ring is seen on the cell wanted, five seconds before it moves
on (ten on the first target after a press). A match, "3,2 : 0,4" (row 0, column 0) with "8"
(row 3, column 4); then a miss, "0,084 : 0,04" (row 0, column 1) with "0,4" (row 2, column 4), the
first of its candidates, chosen by a double tap 120 ms apart (a tremor), which presses once: the
second tap, on the candidate just lit, counts for nothing.

A press of the switch within half a second of its last one counts as that one; every press here
but the double tap's second comes at least 1.5 s after the one before.

    switch_play_test.py path/to/kvadreli
"""
import sys
import time

from real_window import ANSWER_COLOUR, WRONG_COLOUR, RealWindowTest

test = RealWindowTest()
test.program_args = ["--switch=5"]
test.start(sys.argv[1])
if not test.activate():
    test.abort("the window did not become active")

task_colour = test.shot().cell_fill(0, 0)


def wait_ring(cell, what):
    """Waits for the scan to bring the ring to the cell; a round of the board and the buttons takes
    14 steps of 5 s."""
    scan = test.wait_for_shot(lambda shot: shot.ringed_cells() == cell, 90)
    if scan.ringed_cells() != cell:
        test.abort(f"{what}: the ring never came to {cell} (last on '{scan.ringed_cells()}')")
    test.ok(f"{what}: the ring is on {cell}")


last_press = 0.0


def press():
    """The switch pressed, 1.5 s after its last press at the earliest."""
    global last_press
    wait = last_press + 1.5 - time.monotonic()
    if wait > 0:
        time.sleep(wait)
    test.key("space")
    last_press = time.monotonic()


wait_ring("0,0", "at start, the first task")
press()
# Its candidates come first: "0,4", "2,1", then "8".
wait_ring("2,4", "the task chosen, its first candidate")
wait_ring("3,4", "its answer, two steps later")
press()


def pair(shot):
    return f"{shot.cell_fill(0, 0)} {shot.cell_fill(3, 4)}"


matched = test.wait_for_shot(lambda shot: pair(shot) == f"{ANSWER_COLOUR} {task_colour}")
test.eq("the pair matched with the switch swaps its colours", pair(matched),
        f"{ANSWER_COLOUR} {task_colour}")

# The scan begins again, the solved task passed over; a double tap on it.
wait_ring("0,1", "after the match, the next task")
press()
test.xdotool("sleep", 0.12, "key", "space")
wait_ring("2,4", "the double tap chose the task, its first candidate lit")
time.sleep(1)
tapped_later = test.shot()
test.eq("the double tap's second tap pressed nothing: its candidate is not red",
        tapped_later.cell_fill(2, 4), ANSWER_COLOUR)
test.eq("and the ring is still on it", tapped_later.ringed_cells(), "2,4")
test.eq("the chosen task shows its mark", tapped_later.marked_cells(), "0,1")
press()
missed = test.wait_for_shot(lambda shot: shot.cell_fill(2, 4) == WRONG_COLOUR)
test.eq("the wrong answer pressed with the switch turns red", missed.cell_fill(2, 4), WRONG_COLOUR)
wait_ring("2,4", "after the miss, the chosen task's candidates again")

test.finish()
