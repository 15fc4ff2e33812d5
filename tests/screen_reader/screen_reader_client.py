#!/usr/bin/python3
"""Reads and plays the running program the way a screen reader does: through AT-SPI.

Finds the program on the accessibility bus, checks what the board, the counters and the help
text say, presses cells and the Repeat button through their AT-SPI actions, and checks what the
program reports back, change events included. Exits non-zero with a message at the first fault.
"""

import sys
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

TASKS = ["3,2 : 0,4", "0,36 : 0,9", "0,3248 : 0,016", "0,084 : 0,04", "2,4 : 0,12", "0,012 : 0,6"]
ANSWERS = ["2,1", "8", "0,4", "20,3", "20", "0,02"]
TITLE = "КВАДРЕЛИ (Деление десятичных дробей)"
BOARD = "Деление десятичной дроби на дробь"
SOLVED = "решено"
WRONG = "неверно"
BLANK = "пусто"

events = []


def fail(message):
    print("FAIL:", message)
    sys.exit(1)


def pump(seconds):
    """Lets change events arrive while waiting."""
    end = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while time.monotonic() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.02)


def wait_for(what, condition, seconds=10):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        pump(0.05)
        if condition():
            return
    fail("timed out waiting for " + what)


def find_program():
    desktop = Atspi.get_desktop(0)
    for _ in range(200):
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is not None and app.get_name() == "Kvadreli":
                return app
        time.sleep(0.05)
    fail("the program never appeared on the accessibility bus")


def descendants(node):
    found = []
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        found.append(child)
        found.extend(descendants(child))
    return found


def offers(node, interface):
    return interface in node.get_interfaces()


def actions(node):
    if not offers(node, "Action"):
        return []
    # Deprecated in favour of a get_name that the bindings of Debian 12 do not offer yet.
    with warnings.catch_warnings():
        warnings.simplefilter("ignore", DeprecationWarning)
        return [node.get_action_name(i) for i in range(node.get_n_actions())]


def press(node):
    names = actions(node)
    if "Press" not in names:
        fail("%r has no Press action: %r" % (node.get_name(), names))
    node.do_action(names.index("Press"))


def showing(node):
    return node.get_state_set().contains(Atspi.StateType.SHOWING)


def record(event):
    events.append((event.type, event.source.get_name() if event.source else None))


def main():
    program = find_program()
    nodes = descendants(program)
    windows = [program.get_child_at_index(i) for i in range(program.get_child_count())]
    if [(w.get_role(), w.get_name()) for w in windows] != [(Atspi.Role.FRAME, TITLE)]:
        fail("the program's windows are %r" % [(w.get_role_name(), w.get_name()) for w in windows])

    boards = [n for n in nodes if n.get_name() == BOARD]
    if len(boards) != 1:
        fail("no single board named %r" % BOARD)
    cells = [boards[0].get_child_at_index(i) for i in range(boards[0].get_child_count())]
    buttons = {c.get_name(): c for c in cells if c.get_role() == Atspi.Role.PUSH_BUTTON}
    if sorted(buttons) != sorted(TASKS + ANSWERS):
        fail("the board's buttons are %r" % sorted(buttons))
    blanks = [c for c in cells if c.get_role() != Atspi.Role.PUSH_BUTTON]
    if len(blanks) != 13 or any(b.get_name() != BLANK or "Press" in actions(b) for b in blanks):
        fail("blank cells are not 13 cells named %r without a Press action" % BLANK)

    # A counter reads as its label and its count, "выполнено: 0", with nothing to set.
    counters = {n.get_name().split(":")[0]: n for n in nodes
                if n.get_name().startswith(("выполнено:", "ошибки:"))}
    if sorted(counters) != ["выполнено", "ошибки"]:
        fail("the counters are %r" % sorted(counters))
    if any(offers(n, "Value") for n in counters.values()):
        fail("a counter offers a value to set")

    def count(name):
        return int(counters[name].get_name().split(":")[1])

    if count("выполнено") != 0 or count("ошибки") != 0:
        fail("the counters do not start at 0")

    help_texts = [n for n in nodes if n.get_name().startswith("При выполнении работы")]
    if len(help_texts) != 1 or showing(help_texts[0]):
        fail("the help text is missing or reads as shown while the panel is hidden")
    closes = [n for n in nodes if n.get_name() == "закрыть"]
    if len(closes) != 1 or showing(closes[0]):
        fail("the hidden close button reads as shown")

    # With an assistive technology active the screen-reader mode is on: every cell takes the
    # focus, and the hidden close button does not.
    def focusable(node):
        return node.get_state_set().contains(Atspi.StateType.FOCUSABLE)

    if not all(focusable(c) for c in cells):
        fail("the cells do not take the focus in the screen-reader mode")
    if focusable(closes[0]):
        fail("the hidden close button takes the focus in the screen-reader mode")

    listener = Atspi.EventListener.new(record)
    for kind in ("object:property-change:accessible-name",
                 "object:property-change:accessible-description"):
        listener.register(kind)

    # A match: both texts gone, so both cells are named solved; the done counter says 1.
    press(buttons["0,36 : 0,9"])
    press(buttons["0,4"])
    wait_for("the match", lambda: buttons["0,4"].get_name() == SOLVED)
    if buttons["0,36 : 0,9"].get_name() != SOLVED or count("выполнено") != 1:
        fail("after a match: task %r, done %r" % (buttons["0,36 : 0,9"].get_name(),
                                                  count("выполнено")))
    # A miss: the red cell is named wrong; the error counter says 1.
    press(buttons["8"])
    wait_for("the miss", lambda: buttons["8"].get_name() == "8 — " + WRONG)
    if count("ошибки") != 1 or buttons["8"].get_description().startswith(WRONG):
        fail("after a miss: errors %r, description %r" % (count("ошибки"),
                                                          buttons["8"].get_description()))
    pump(0.3)
    heard = set(events)
    for expected in (("object:property-change:accessible-name", SOLVED),
                     ("object:property-change:accessible-name", "8 — " + WRONG)):
        if expected not in heard:
            fail("no %s event for %r; heard %r" % (expected[0], expected[1], sorted(heard)))

    # Repeat, pressed through AT-SPI as well, puts everything back.
    repeats = [n for n in nodes if n.get_role() == Atspi.Role.PUSH_BUTTON and
               n.get_name() == "Повторить"]
    if len(repeats) != 1:
        fail("no Repeat button")
    press(repeats[0])
    wait_for("Repeat", lambda: buttons["0,4"].get_name() == "0,4")
    if any(b.get_name() != name for name, b in buttons.items()):
        fail("after Repeat the cells are not back at their start")
    if count("выполнено") != 0 or count("ошибки") != 0:
        fail("after Repeat the counters are not 0")

    # A screen reader's click on a cell: a mouse click over it, then at once its Press action
    # (Orca does so when it believes the pointer did not move). One press: one miss, not two. A
    # second click after the double-click time is a press of its own.
    cell = buttons["2,1"]
    extents = cell.get_extents(Atspi.CoordType.SCREEN)
    x, y = extents.x + extents.width // 2, extents.y + extents.height // 2
    for presses in (1, 2):
        Atspi.generate_mouse_event(x, y, "b1c")
        press(cell)
        wait_for("press %d" % presses, lambda: count("ошибки") >= presses)
        pump(0.6)
        if count("ошибки") != presses:
            fail("a click and its echo through the action counted %d times, not once"
                 % (count("ошибки") - presses + 1))

    print("PASS: the board reads and plays through AT-SPI")


if __name__ == "__main__":
    main()
