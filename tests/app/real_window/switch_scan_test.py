#!/usr/bin/env python3
"""kvadreli --switch: the order the ring takes on the screen, and how a resting scan looks.

- Until a task is chosen: the six tasks row by row, then «?»; never an answer, «Повторить» or
  «выход».
- A task chosen by the switch: its six candidates, then the other tasks, then «?».
- The game won (the pairs matched by a teacher's mouse): the scan rests at once on the answer
  clicked last, its ring in dashes, and nothing moves; the switch wakes it on «Повторить», and the
  ring is solid again; «Повторить» and «?» take turns, and after three rounds without a press the
  scan rests on «?» in dashes; woken again, a second press deals a new board.

Every ring is read along its middle, live (solid) or resting (dashed, a third to two thirds of it
in the text's colour, which reads on the control as the live ring does). The pace is the default,
1.5 s: the ring is followed from shot to shot, each step seen.

    switch_scan_test.py path/to/kvadreli
"""
import sys
import time

from real_window import ANSWER_COLOUR, RealWindowTest, layout
from scan_look import lit, look, start_with_key_repeat

test = RealWindowTest()
start_with_key_repeat(test, sys.argv[1], ["--switch"])
task_colour = test.shot().cell_fill(0, 0)

TASKS = ["0,0", "0,1", "0,2", "1,0", "1,1", "2,0"]
ANSWERS = ["2,4", "3,3", "3,4", "4,2", "4,3", "4,4"]
last_press = [0.0]


def press():
    """The switch, 1.5 s after its last press at the earliest (it ignores one within 0.5 s)."""
    time.sleep(max(0.0, last_press[0] + 1.5 - time.monotonic()))
    test.key("space")
    last_press[0] = time.monotonic()


def walk(steps, what):
    """The targets the ring comes to in turn, from the one it is on, and each one's look: shots
    until it has moved steps times, 20 s at most for each step."""
    shot = test.wait_for_shot(lambda s: lit(s) != "")
    seen = [lit(shot)]
    looks = {look(shot, seen[0])}
    while len(seen) <= steps:
        shot = test.wait_for_shot(lambda s: lit(s) not in ("", seen[-1]))
        now = lit(shot)
        if now in ("", seen[-1]):
            test.abort(f"{what}: the ring stopped on {seen[-1]} after {' '.join(seen)}")
        seen.append(now)
        looks.add(look(shot, now))
        time.sleep(0.05)
    test.eq(f"{what}: each highlight a solid ring", " ".join(sorted(looks)), "solid")
    return seen


def wait_lit(name, what):
    shot = test.wait_for_shot(lambda s: lit(s) == name, 40)
    if lit(shot) != name:
        test.abort(f"{what}: the ring never came to {name} (on '{lit(shot)}')")
    return shot


# Before a task is chosen.
wait_lit("0,0", "at start")
test.eq("until a task is chosen: the tasks, then «?»", " ".join(walk(7, "the first round")),
        " ".join(TASKS + ["?", "0,0"]))

# A task chosen: the task lit when the switch went down, most likely the first.
press()
chosen = test.wait_for_shot(lambda s: s.marked_cells() != "").marked_cells()
test.that(f"the switch chose a task ({chosen})", chosen in TASKS)
others = [task for task in TASKS if task != chosen]
wait_lit("2,4", "after the choice")
test.eq("a task chosen: its candidates, the other tasks, «?»",
        " ".join(walk(12, "the round after the choice")),
        " ".join(ANSWERS + others + ["?", "2,4"]))

# The teacher's mouse matches every pair, the answer last: the scan rests on it at once.
for cell in layout.cells:
    if cell.role == "task":
        answer = layout.answer_of(cell.row, cell.column)
        test.click_cell(cell.row, cell.column, 20, 80)
        test.click_cell(answer.row, answer.column, 20, 80)
last = f"{answer.row},{answer.column}"


def won(shot):
    return all(shot.cell_fill(c.row, c.column) == (ANSWER_COLOUR if c.role == "task"
                                                   else task_colour)
               for c in layout.cells if c.role != "blank")


shot = test.wait_for_shot(lambda s: won(s) and look(s, last) == "dashed")
test.that("the game won", won(shot))
test.eq(f"won, the scan rests at once on {last}, its ring in dashes", look(shot, last), "dashed")
time.sleep(4)
test.eq("and stays so", f"{lit(test.shot())} {look(test.shot(), last)}", f"{last} dashed")

# The first press only wakes it, on «Повторить».
press()
test.eq("woken: «Повторить», then «?», in turn", " ".join(walk(2, "after the win")), "R ? R")
test.that("nothing dealt", won(test.shot()))
# Three rounds without a press: resting on «?», in dashes, where its live ring was solid.
resting = test.wait_for_shot(lambda s: look(s, "?") == "dashed", 30)
test.eq("after three rounds the scan rests on «?» in dashes", look(resting, "?"), "dashed")
time.sleep(2)
test.eq("and stays there", lit(test.shot()), "?")

# Woken on «Повторить», a second press deals afresh.
press()
wait_lit("R", "woken again")
press()
fresh = test.wait_for_shot(lambda s: s.cell_fill(0, 0) == task_colour)
test.eq("the second press dealt a new board", fresh.cell_fill(0, 0), task_colour)
wait_lit("0,0", "on the new board")

test.finish()
