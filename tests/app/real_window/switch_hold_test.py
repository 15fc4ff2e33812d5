#!/usr/bin/env python3
"""kvadreli --switch=1 --switch-hold=2: a press counts only once the switch has been held 2 s.
A touch of 0.3 s presses nothing and the scan goes on; a hold of 3 s presses what was lit as the
switch went down, and while it is held the ring stands still, though the pace would move it on
every second. The X server's key repeat is on, as on any desktop, so the hold comes with its
repeats.

    switch_hold_test.py path/to/kvadreli
"""
import sys
import time

from real_window import WRONG_COLOUR, RealWindowTest, layout
from scan_look import lit, start_with_key_repeat

test = RealWindowTest()
start_with_key_repeat(test, sys.argv[1], ["--switch=1", "--switch-hold=2"])


def wait_lit(name, seconds=None):
    shot = test.wait_for_shot(lambda s: lit(s) == name, seconds)
    if lit(shot) != name:
        test.abort(f"the ring never came to {name} (last on '{lit(shot)}')")


def red_cells(shot):
    return " ".join(f"{c.row},{c.column}" for c in layout.cells
                    if c.role != "blank" and shot.cell_fill(c.row, c.column) == WRONG_COLOUR)


# A touch of 0.3 s on the first task: nothing chosen, and the ring goes on over the tasks.
wait_lit("0,0")
test.xdotool("keydown", "space")
time.sleep(0.3)
test.xdotool("keyup", "space")
moved = test.wait_for_shot(lambda s: lit(s) not in ("", "0,0"))
test.that(f"after a touch the ring goes on (on '{lit(moved)}')", lit(moved) not in ("", "0,0"))
time.sleep(2.5)
touched = test.shot()
test.eq("a touch chose no task", touched.marked_cells(), "")
test.eq("and pressed no answer", red_cells(touched), "")

# Held 3 s from just after the ring comes to the third task: for 1.6 s of it, the ring stays
# on one target, the one lit as the switch went down.
wait_lit("0,2", 30)
test.xdotool("keydown", "space")
down = time.monotonic()
seen = []
while time.monotonic() - down < 1.6:
    seen.append(lit(test.shot()))
    time.sleep(0.05)
time.sleep(max(0.0, 3 - (time.monotonic() - down)))
test.xdotool("keyup", "space")
held_on = seen[0] if seen else ""
test.that(f"while held the ring stands on one target ({len(seen)} shots, on "
          f"{' '.join(sorted(set(seen)))})", len(seen) >= 2 and set(seen) == {held_on})
chosen = test.wait_for_shot(lambda s: s.marked_cells() != "")
test.eq("the hold chose the task lit as the switch went down", chosen.marked_cells(), held_on)
test.eq("and pressed nothing more", red_cells(chosen), "")
test.eq("the ring on its first candidate", lit(test.wait_for_shot(lambda s: lit(s) == "2,4")),
        "2,4")

test.finish()
