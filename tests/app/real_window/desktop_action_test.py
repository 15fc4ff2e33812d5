#!/usr/bin/env python3
"""The desktop entry's actions start the program in their modes: the command line is taken from the
entry as a menu takes it. "keyboard": Tab brings the focus ring to the board. "switch" and
"switch-slow": the ring shows on the board by itself and moves on without a key. "two-switches":
the ring shows on the first task and stays there until Space moves it on.

    desktop_action_test.py path/to/kvadreli keyboard|switch|switch-slow|two-switches
"""
import sys
import time

from real_window import RealWindowTest, layout
from desktop_entry import built_entry

test = RealWindowTest()
action = sys.argv[2]
entry = built_entry()
exec_line = entry.get(f"Desktop Action {action}", "Exec")
words = exec_line.split()
if not words or words[0] != "kvadreli":
    print(f"FAIL: action {action} runs '{exec_line}'", file=sys.stderr)
    sys.exit(1)
print(f"note: action {action}: {exec_line}")
test.program_args = words[1:]
test.start(sys.argv[1])
if not test.activate():
    test.abort("the window did not become active")

ringed = ""


def ring_on(wanted):
    """Whether the ring shows on the cells wanted ("row,column"; a test of the cells ringed)."""
    def shows(shot):
        global ringed
        ringed = shot.ringed_cells()
        return wanted(ringed) if callable(wanted) else ringed == wanted
    return test.wait_for_shot(shows)


if action == "keyboard":
    start = test.shot()
    test.eq("no ring before a key", start.ringed_cells(), "")
    test.key("Tab")
    ring_on("0,0")
    test.eq("Tab brings the ring to the board", ringed, "0,0")
elif action in ("switch", "switch-slow"):
    # The scan goes at its default pace here (or the slow one), which a loaded machine's
    # screenshots may outlast: any task cell the ring is seen on by itself will do, then a move to
    # another cell.
    tasks = [f"{c.row},{c.column}" for c in layout.cells if c.role == "task"]
    ring_on(lambda cells: cells in tasks)
    test.that(f"the ring shows on a task by itself: {ringed}", ringed in tasks,
              f"the ring shows on a task by itself: got '{ringed}'")
    first = ringed
    ring_on(lambda cells: cells and cells != first)
    test.that(f"and moves on without a key: {ringed}", ringed and ringed != first,
              f"and moves on without a key: still '{ringed}'")
elif action == "two-switches":
    ring_on("0,0")
    test.eq("the ring shows on the first task", ringed, "0,0")
    time.sleep(2)
    test.eq("and stays there without a key", test.shot().ringed_cells(), "0,0")
    test.key("space")
    ring_on("0,1")
    test.eq("Space moves it on", ringed, "0,1")
else:
    test.abort(f"no action '{action}'")

test.finish()
