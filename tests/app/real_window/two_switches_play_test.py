#!/usr/bin/env python3
"""kvadreli --two-switches: a whole game with two switches, Space to move the ring one target on
and Enter to press, as a two-switch interface sends them, and no timer: the ring stands still
until Space. Each key goes once the screen shows where the last one put the ring; a switch is
pressed again 1.5 s after its last press at the earliest (a press within half a second of the
last one of the same switch counts as that one). The six pairs, one of them pressed with the
keypad's Enter; the win, after which the scan rests on the last answer, its ring in dashes,
until Space wakes it on «Повторить», the first target then; «выход» is never lit.

  3,2 : 0,4 (0,0)   0,084 : 0,04 (0,1)   2,4 : 0,12 (0,2)
  0,36 : 0,9 (1,0)  0,012 : 0,6 (1,1)    0,3248 : 0,016 (2,0)
  answers: 0,4 (2,4)  2,1 (3,3)  8 (3,4)  20 (4,2)  20,3 (4,3)  0,02 (4,4)

    two_switches_play_test.py path/to/kvadreli
"""
import sys
import time

from real_window import ANSWER_COLOUR, RealWindowTest, layout
from scan_look import look

test = RealWindowTest()
test.program_args = ["--two-switches"]
test.start(sys.argv[1])
if not test.activate():
    test.abort("the window did not become active")

task_colour = test.shot().cell_fill(0, 0)
last_press = {"move": 0.0, "press": 0.0}


def switch(key):
    """A switch pressed, 1.5 s after its last press at the earliest: Space moves; Return and the
    keypad's Enter press."""
    role = "move" if key == "space" else "press"
    wait = last_press[role] + 1.5 - time.monotonic()
    if wait > 0:
        time.sleep(wait)
    test.key(key)
    last_press[role] = time.monotonic()


def ring_at(cell, what):
    now = test.wait_for_shot(lambda shot: shot.ringed_cells() == cell)
    if now.ringed_cells() != cell:
        test.abort(f"{what}: the ring should be on {cell}, it is on '{now.ringed_cells()}'")


def button_ringed(button):
    return test.wait_for_shot(lambda shot: shot.button_ring(button) == "ringed")


ring_at("0,0", "at start, the first task")
time.sleep(3)
test.eq("no timer: the ring stays on the first task", test.shot().ringed_cells(), "0,0")


def play_pair(task, *cells):
    """Enter on the task (the first target), Space on to each of the cells it leads to, the answer
    last."""
    ring_at(task, "the next task first")
    switch("Return")
    for index, cell in enumerate(cells):
        if index > 0:
            switch("space")
        ring_at(cell, f"Space on to {cell}")


play_pair("0,0", "2,4", "3,3", "3,4")
test.eq("the chosen task shows its mark while the ring is on its answer",
        test.shot().marked_cells(), "0,0")
switch("Return")
play_pair("0,1", "2,4", "3,3")
switch("Return")
play_pair("0,2", "2,4", "4,2")
switch("Return")
play_pair("1,0", "2,4")
switch("KP_Enter")
play_pair("1,1", "4,3", "4,4")
switch("Return")
play_pair("2,0", "4,3")
switch("Return")


def staircases(shot):
    return f"{shot.cell_fill(0, 0)} {shot.cell_fill(2, 0)} {shot.cell_fill(4, 4)}"


# The win: the staircases have swapped colours, no task is marked, and the scan rests on the
# last answer until Space wakes it, with «Повторить» first.
won_colours = f"{ANSWER_COLOUR} {ANSWER_COLOUR} {task_colour}"
won = test.wait_for_shot(lambda shot: staircases(shot) == won_colours)
test.eq("all six pairs matched by Space and Enter alone", staircases(won), won_colours)
test.eq("no mark once matched", won.marked_cells(), "")
resting = test.wait_for_shot(lambda shot: look(shot, "4,3") == "dashed")
test.eq("after the win the ring rests in dashes", look(resting, "4,3"), "dashed")
switch("space")
now = button_ringed(layout.repeat_button)
test.eq("woken, «Повторить» comes first", now.button_ring(layout.repeat_button), "ringed")
switch("space")
now = button_ringed(layout.help_button)
test.eq("then «?»", now.button_ring(layout.help_button), "ringed")
switch("space")
now = button_ringed(layout.repeat_button)
exit_ring = now.button_ring(layout.exit_button)
test.eq("then «Повторить» again, never «выход»",
        f"{now.button_ring(layout.repeat_button)} {exit_ring.split(':')[0]}", "ringed not ringed")
switch("Return")
again = test.wait_for_shot(lambda shot: shot.cell_fill(0, 0) == task_colour)
test.eq("Enter on «Повторить» starts again", again.cell_fill(0, 0), task_colour)
ring_at("0,0", "after «Повторить», the first task")
test.ok("the game played by two switches")

test.finish()
