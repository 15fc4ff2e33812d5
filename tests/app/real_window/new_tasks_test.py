#!/usr/bin/env python3
"""Fresh tasks on the real window: started with --new-tasks=2 --variant=17, the program deals that
variant's sets, the same as the dealer does anywhere. Of each set, the first task and the answer
cell that holds its quotient, worked out here from the task's text, make a pair; «Повторить»
deals the next set.

    new_tasks_test.py path/to/kvadreli path/to/print_task_sets
"""
import subprocess
import sys
from fractions import Fraction

from real_window import ANSWER_COLOUR, RealWindowTest, layout

LEVEL, VARIANT = 2, 17

test = RealWindowTest()
program, printer = sys.argv[1], sys.argv[2]
test.program_args = [f"--new-tasks={LEVEL}", f"--variant={VARIANT}"]


def number(text):
    """A decimal fraction as the board writes it, with a comma."""
    return Fraction(text.replace(",", "."))


def dealt_sets(count):
    """The variant's first sets: each a list of (task, answer) and the answer cells' pairs."""
    lines = subprocess.run([printer, str(LEVEL), str(VARIANT), str(count)], check=True,
                           capture_output=True, text=True).stdout.splitlines()
    sets = []
    for line in lines:
        fields = line.split("\t")
        pairs = [(fields[2 * i], fields[2 * i + 1]) for i in range(6)]
        sets.append((pairs, [int(f) for f in fields[12:18]]))
    return sets


# The staircases in reading order, from the layout the build wrote.
tasks = [c for c in layout.cells if c.role == "task"]
answers = [c for c in layout.cells if c.role == "answer"]


def fill_of(shot, cell):
    return shot.cell_fill(cell.row, cell.column)


def play_first_pair(pairs, order, what):
    """Chooses the set's first task, then the answer cell that shows its quotient."""
    task_text, answer_text = pairs[0]
    dividend, divisor = (number(part) for part in task_text.split(" : "))
    test.eq(f"{what}: the dealt answer is the quotient of {task_text}", number(answer_text),
            dividend / divisor)
    # The cell that holds the answer whose value is that quotient.
    cell = next(answers[k] for k in range(6) if number(pairs[order[k]][1]) == dividend / divisor)
    before = test.shot()
    task_face = fill_of(before, tasks[0])
    test.click_cell(tasks[0].row, tasks[0].column, 20, 15)
    test.click_cell(cell.row, cell.column, 20, 85)
    matched = test.wait_for_shot(lambda shot: fill_of(shot, tasks[0]) == ANSWER_COLOUR
                                 and fill_of(shot, cell) == task_face)
    test.eq(f"{what}: the task takes the answers' colour", fill_of(matched, tasks[0]),
            ANSWER_COLOUR)
    test.eq(f"{what}: the answer that holds its quotient takes the tasks' colour",
            fill_of(matched, cell), task_face)
    return before


(first, first_order), (second, second_order) = dealt_sets(2)
test.that("the next set is another", first != second, "the variant dealt the same set twice")

test.start(program)
start = play_first_pair(first, first_order, "first set")
board = layout.board
test.press(layout.repeat_button)
# «Повторить»: the board shows other texts than the first set's at start.
test.wait_for_shot(lambda shot: shot.signature(board) != start.signature(board)
                   and fill_of(shot, tasks[0]) != ANSWER_COLOUR)
play_first_pair(second, second_order, "after «Повторить»")
test.finish()
