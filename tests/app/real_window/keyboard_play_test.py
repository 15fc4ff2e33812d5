#!/usr/bin/env python3
"""kvadreli --keyboard, played by keys alone: Tab brings the focus from "?" to the board, the
arrows move its ring from cell to cell, Space or Enter presses. A match, "3,2 : 0,4" (row 0,
column 0) with "8" (row 3, column 4), and a miss, "0,084 : 0,04" (row 0, column 1) with "0,4"
(row 2, column 4), as the screen shows them. Each key goes once the ring shows where the last one
put it. The focused button shows a ring as plain as the cells': «?» at start, «Повторить» after
the board. The chosen task shows its mark while the ring is on other cells, until it is matched.

    keyboard_play_test.py path/to/kvadreli
"""
import sys

from real_window import ANSWER_COLOUR, WRONG_COLOUR, RealWindowTest, layout

test = RealWindowTest()
test.program_args = ["--keyboard"]
test.start(sys.argv[1])
if not test.activate():
    test.abort("the window did not become active")
help_button, repeat_button = layout.help_button, layout.repeat_button

start = test.shot()
test.eq('no cell shows the ring at start (the focus is on "?")', start.ringed_cells(), "")
test.eq("the focused «?» shows the ring at start", start.button_ring(help_button), "ringed")
test.ne("«Повторить» shows no ring at start", start.button_ring(repeat_button), "ringed")
task_colour = start.cell_fill(0, 0)

keys = None


def key_to(key, cell):
    """Types the key and waits for the ring to show on the cell it leads to."""
    global keys
    test.key(key)
    keys = test.wait_for_shot(lambda shot: shot.ringed_cells() == cell)
    if keys.ringed_cells() != cell:
        test.abort(f"after {key} the ring should be on {cell}, it is on '{keys.ringed_cells()}'")


key_to("Tab", "0,0")
test.ok("Tab brings the ring to the board's first cell")
test.key("space")
for key, cell in (("Down", "1,0"), ("Down", "2,0"), ("Down", "3,0"), ("Right", "3,1"),
                  ("Right", "3,2"), ("Right", "3,3"), ("Right", "3,4")):
    key_to(key, cell)
test.ok("the arrows move the ring cell by cell")
test.eq("the chosen task shows its mark while the ring is elsewhere", keys.marked_cells(), "0,0")
test.key("Return")


def pair(shot):
    return f"{shot.cell_fill(0, 0)} {shot.cell_fill(3, 4)}"


matched = test.wait_for_shot(lambda shot: pair(shot) == f"{ANSWER_COLOUR} {task_colour}")
test.eq("the pair matched by keys swaps its colours", pair(matched),
        f"{ANSWER_COLOUR} {task_colour}")
test.eq("the ring stays on the answer pressed", matched.ringed_cells(), "3,4")
test.eq("the mark goes with the match", matched.marked_cells(), "")

for key, cell in (("Up", "2,4"), ("Up", "1,4"), ("Up", "0,4"), ("Left", "0,3"), ("Left", "0,2"),
                  ("Left", "0,1")):
    key_to(key, cell)
test.key("space")
for key, cell in (("Down", "1,1"), ("Down", "2,1"), ("Right", "2,2"), ("Right", "2,3"),
                  ("Right", "2,4")):
    key_to(key, cell)
test.key("space")
missed = test.wait_for_shot(lambda shot: shot.cell_fill(2, 4) == WRONG_COLOUR)
test.eq("the wrong answer pressed by keys turns red", missed.cell_fill(2, 4), WRONG_COLOUR)
test.eq("the ring shows on the red cell", missed.ringed_cells(), "2,4")

# Tab leaves the board for "Повторить", which shows the ring and Space presses: the board as at
# start.
test.key("Tab")
repeat = test.wait_for_shot(lambda shot: shot.button_ring(repeat_button) == "ringed")
test.eq("Tab from the board brings the ring to «Повторить»", repeat.button_ring(repeat_button),
        "ringed")
test.ne("and takes it from «?»", repeat.button_ring(help_button), "ringed")
test.key("space")


def restart(shot):
    return f"{shot.cell_fill(2, 4)} {shot.cell_fill(0, 0)}"


again = test.wait_for_shot(lambda shot: restart(shot) == f"{ANSWER_COLOUR} {task_colour}")
test.eq("Tab and Space on Повторить start again", restart(again), f"{ANSWER_COLOUR} {task_colour}")

test.finish()
