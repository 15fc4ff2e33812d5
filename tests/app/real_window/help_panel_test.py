#!/usr/bin/env python3
"""The "?" button lays the help panel over the left part of the board, white, hiding what lies
under it and nothing else; its "закрыть" button takes it away and the board shows as before.

    help_panel_test.py path/to/kvadreli
"""
import sys

from real_window import WHITE, RealWindowTest, layout

test = RealWindowTest()
test.start(sys.argv[1])

board = layout.board
panel = layout.help_panel
# The panel's own controls, each with a few pixels' margin for the glyphs' overhang, and its
# outline: the rest of it must be bare white.
panel_inside = panel.inner(3)
controls = [layout.help_heading.grown(4), layout.help_text.grown(4),
            layout.close_button.grown(4)]


def cell4_points(shot):
    """Task cell 4 (row 1, column 0) lies in the panel's top-left corner: three points of its fill
    that neither its own text nor the panel's controls cover."""
    return " ".join(shot.pixels(layout.cell_point(1, 0, 150, 10), layout.cell_point(1, 0, 150, 45),
                                layout.cell_point(1, 0, 10, 90)))


before = test.shot()
task_colour = cell4_points(before).split()[0]
test.eq("task cell 4 shows its fill before the help", cell4_points(before),
        f"{task_colour} {task_colour} {task_colour}")
test.ne("task cell 4 is not white before the help", task_colour, WHITE)

test.press(layout.help_button)
white3 = f"{WHITE} {WHITE} {WHITE}"
shown = test.wait_for_shot(lambda shot: cell4_points(shot) == white3)
test.eq("white where task cell 4 was", cell4_points(shown), white3)
test.eq("nothing of the board shows through the panel",
        " ".join(shown.colours(panel_inside, *controls)), WHITE)
test.eq("the board outside the panel is unchanged", shown.signature(board, panel),
        before.signature(board, panel))

test.press(layout.close_button)
board_before = before.signature(board)
hidden = test.wait_for_shot(lambda shot: shot.signature(board) == board_before)
test.eq("the whole board shows as before once the panel is closed", hidden.signature(board),
        board_before)

test.finish()
