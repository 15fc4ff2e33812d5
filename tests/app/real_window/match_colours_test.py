#!/usr/bin/env python3
"""Playing with the mouse, as the screen shows it. A right pair, task "3,2 : 0,4" (row 0, column 0)
and its answer "8" (row 3, column 4), loses its texts and the two cells swap colours; a wrong
answer, "0,4" (row 2, column 4) for task "0,084 : 0,04" (row 0, column 1), turns pure red with its
text kept. Nothing else on the board changes.

    match_colours_test.py path/to/kvadreli
"""
import sys

from real_window import (ANSWER_COLOUR, CELL_OUTLINE, WHITE, WRONG_COLOUR, RealWindowTest, Rect,
                         layout)

test = RealWindowTest()
test.start(sys.argv[1])
board = layout.board


def rect(row, column):
    return layout.cell(row, column).rect


def inside(row, column):
    """The cell less its outline: what its own colour fills."""
    return rect(row, column).inner(CELL_OUTLINE)


def fill_of(shot, row, column):
    """Two points of a cell's fill, clear of its outline and of its text."""
    return " ".join(shot.pixels(layout.cell_point(row, column, 6, 10),
                                layout.cell_point(row, column, 150, 85)))


def expect_text(what, shot, row, column):
    """The band across the cell where its text lies shows the text's colours besides the fill."""
    x, y, w, _ = rect(row, column)
    band = Rect(x + CELL_OUTLINE, y + layout.cell_text_top, w - 2 * CELL_OUTLINE,
                layout.cell_text_height)
    test.that(what, len(shot.colours(band)) > 1, f"{what}: its text band is a single colour")


start = test.shot()
task_colour = fill_of(start, 0, 0).split()[0]
test.eq("task cell's fill at start is even", fill_of(start, 0, 0), f"{task_colour} {task_colour}")
for unwanted in (WHITE, ANSWER_COLOUR, WRONG_COLOUR):
    test.ne(f"task cell's fill at start, the button face, is not {unwanted}", task_colour, unwanted)
test.eq("answer cell's fill at start", fill_of(start, 3, 4), f"{ANSWER_COLOUR} {ANSWER_COLOUR}")
expect_text("task cell shows its text at start", start, 0, 0)
expect_text("answer cell shows its text at start", start, 3, 4)

# The task by the empty part of its cell, the answer by its text.
test.click_cell(0, 0, 20, 15)
test.click_cell(3, 4, 80, 50)
matched = test.wait_for_shot(
    lambda shot: fill_of(shot, 0, 0) == f"{ANSWER_COLOUR} {ANSWER_COLOUR}"
    and fill_of(shot, 3, 4) == f"{task_colour} {task_colour}")
test.eq("matched task cell takes the answer colour", fill_of(matched, 0, 0),
        f"{ANSWER_COLOUR} {ANSWER_COLOUR}")
test.eq("matched answer cell takes the task colour", fill_of(matched, 3, 4),
        f"{task_colour} {task_colour}")
# Texts gone: inside its outline each cell is one colour, its text's band included.
test.eq("matched task cell is one colour inside", " ".join(matched.colours(inside(0, 0))),
        ANSWER_COLOUR)
test.eq("matched answer cell is one colour inside", " ".join(matched.colours(inside(3, 4))),
        task_colour)
test.eq("the rest of the board is as it was", matched.signature(board, rect(0, 0), rect(3, 4)),
        start.signature(board, rect(0, 0), rect(3, 4)))

# A miss: the task by its text, a wrong answer by the empty part of its cell.
test.click_cell(0, 1, 70, 50)
test.click_cell(2, 4, 20, 85)
missed = test.wait_for_shot(lambda shot: fill_of(shot, 2, 4) == f"{WRONG_COLOUR} {WRONG_COLOUR}")
test.eq("wrong answer cell turns pure red", fill_of(missed, 2, 4), f"{WRONG_COLOUR} {WRONG_COLOUR}")
test.lacks("no patch of the old colour is left in the red cell",
           " ".join(missed.colours(inside(2, 4))), ANSWER_COLOUR)
expect_text("red cell keeps its text", missed, 2, 4)
test.eq("the task chosen before the miss keeps its colour", fill_of(missed, 0, 1),
        f"{task_colour} {task_colour}")
test.eq("the rest of the board is as after the match", missed.signature(board, rect(2, 4)),
        matched.signature(board, rect(2, 4)))

test.finish()
