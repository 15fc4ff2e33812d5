"""The switch scan's highlight as the screen shows it, for the tests that play with switches: where
the ring is, and whether it is live (a solid ring) or resting (drawn in dashes), read along the
middle of the ring's band on the top and bottom sides of each control, clear of its text and of
the chosen task's mark.

    from scan_look import lit, look, key_repeat_on, start_with_key_repeat
    lit(shot)                  # "0,0" (a cell), "?", "R" («Повторить»), "x" («выход»),
                               # "C" («закрыть»), " "-separated if more than one; "" if none
    look(shot, "0,0")          # "solid", "dashed", "none", or "other: ..." with what was seen
    key_repeat_on()            # xset r on in the test's own X server; whether xset q agrees
    start_with_key_repeat(test, program, ["--switch"])   # so, then the program, its window active
"""
import re

from checks import output
from real_window import BLACK, layout

# The ring: 3 px wide, 4 px inside a cell's edge, along a push button's own edge; resting, in
# dashes of 6 px with gaps as long.
RING_WIDTH = 3
CELL_RING_INSET = 4
BUTTON_RING_INSET = 0
DASH = 6
# The chosen task's mark fills the cell's top-left corner, 28 px along the top.
CHOSEN_MARK = 28

BUTTONS = {"?": "help_button", "R": "repeat_button", "x": "exit_button", "C": "close_button"}


def control(name):
    """The rectangle of a control named as lit() names it, and how far inside it the ring lies."""
    if name in BUTTONS:
        return getattr(layout, BUTTONS[name]), BUTTON_RING_INSET
    row, column = (int(part) for part in name.split(","))
    return layout.cell(row, column).rect, CELL_RING_INSET


def ring_line(shot, name):
    """Whether each pixel along the middle of the ring's top and bottom sides is in the ring's
    colour (the text's: black on this desktop), one list per side."""
    (x, y, width, height), inset = control(name)
    middle = inset + RING_WIDTH // 2
    start = x + inset + RING_WIDTH + (CHOSEN_MARK if name not in BUTTONS else 1)
    end = x + width - inset - RING_WIDTH - 1
    ring = int(BLACK[1:], 16)

    def side(row):
        values = shot.screen.row(shot.x + start, shot.y + row, end - start)
        return [shot.screen.rgb(value) == ring for value in values]
    return side(y + middle), side(y + height - 1 - middle)


def look(shot, name):
    """"solid" where the ring's colour runs the whole way along both sides, "dashed" where it
    covers a third to two thirds of each in dashes no longer than two of its own, "none" where
    none of it shows; "other: ..." otherwise."""
    sides = ring_line(shot, name)
    shares = [sum(side) / len(side) for side in sides]
    if all(share == 1 for share in shares):
        return "solid"
    if all(share == 0 for share in shares):
        return "none"
    runs = [len(run) for side in sides
            for run in "".join("1" if p else "0" for p in side).split("0") if run]
    if all(1 / 3 <= share <= 2 / 3 for share in shares) and max(runs) <= 2 * DASH:
        return "dashed"
    return "other: " + ", ".join(f"{share:.0%} of a side" for share in shares) + \
        f", longest run {max(runs)} px"


def names():
    return [f"{c.row},{c.column}" for c in layout.cells if c.role != "blank"] + list(BUTTONS)


def lit(shot):
    """The controls that show any ring at all, live or resting."""
    return " ".join(name for name in names() if look(shot, name) != "none")


def key_repeat_on():
    """Turns the X server's key repeat on (as every desktop has it) and reads it back."""
    output("xset", "r", "on")
    return re.search(r"auto repeat:\s*on", output("xset", "q")) is not None


def start_with_key_repeat(test, program, args):
    """Starts the program with those options once the X server repeats a held key, as on every
    desktop, and waits for its window to become active; the test aborts where it does not."""
    test.program_args = args
    repeat = []
    test.before_program = lambda: repeat.append(key_repeat_on())
    test.start(program)
    test.that("the X server repeats a held key (xset q)", repeat == [True])
    if not test.activate():
        test.abort("the window did not become active")
