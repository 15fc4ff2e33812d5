"""The window's layout and card set as the build wrote them (window_layout_json.cpp): every place
a test clicks or reads, in the client area, at 96 dpi.

    from window_layout import layout, Rect
    layout.title, layout.client_size            # "КВАДРЕЛИ (...)", (1037, 573)
    layout.cell(3, 4).rect                       # Rect(x, y, width, height)
    layout.cell_point(3, 4, 20, 20)              # (x, y): a point of a cell from its corner
    layout.help_button.centre()                  # where a click presses it
    layout.help_panel.inner(3)                   # the rectangle less 3 px on every side

The file is the one KVADRELI_WINDOW_LAYOUT names (ctest sets it for every test that reads it).
"""
import json
import os
from typing import NamedTuple


class Rect(NamedTuple):
    x: int
    y: int
    width: int
    height: int

    def centre(self):
        return self.x + self.width // 2, self.y + self.height // 2

    def grown(self, by):
        return Rect(self.x - by, self.y - by, self.width + 2 * by, self.height + 2 * by)

    def inner(self, by):
        return self.grown(-by)

    @property
    def right(self):
        return self.x + self.width

    @property
    def bottom(self):
        return self.y + self.height


class Cell(NamedTuple):
    row: int
    column: int
    role: str       # "task", "answer" or "blank"
    tag: int        # a task and its answer share it; 0 for blanks
    caption: str
    rect: Rect


class WindowLayout:
    def __init__(self, path):
        with open(path, encoding="utf-8") as file:
            data = json.load(file)
        self.title = data["title"]
        self.client_size = tuple(data["client_size"])
        self.opens_at = tuple(data["opens_at"])
        self.help_text_line_pitch = data["help_text_line_pitch"]
        # Where a cell's text lies, from the cell's top: its first row and its height.
        self.cell_text_top, self.cell_text_height = data["cell_text_band"]
        for name, rect in data["controls"].items():
            setattr(self, name, Rect(*rect))
        self.cells = [Cell(c["row"], c["column"], c["role"], c["tag"], c["caption"],
                           Rect(*c["rect"])) for c in data["cells"]]
        self.rows = max(c.row for c in self.cells) + 1
        self.columns = max(c.column for c in self.cells) + 1

    def client_size_text(self):
        return f"{self.client_size[0]}x{self.client_size[1]}"

    def cell(self, row, column):
        return self.cells[row * self.columns + column]

    def cell_point(self, row, column, dx, dy):
        rect = self.cell(row, column).rect
        return rect.x + dx, rect.y + dy

    def answer_of(self, row, column):
        task = self.cell(row, column)
        return next(c for c in self.cells if c.role == "answer" and c.tag == task.tag)


def find_layout_file():
    path = os.environ.get("KVADRELI_WINDOW_LAYOUT")
    if not path:
        raise SystemExit("FAIL: KVADRELI_WINDOW_LAYOUT names no layout file (ctest sets it: "
                         "BUILD/tests/window_layout.json)")
    return path


class _Lazy:
    """The layout, read when first asked for."""
    _layout = None

    def __getattr__(self, name):
        if _Lazy._layout is None:
            _Lazy._layout = WindowLayout(find_layout_file())
        return getattr(_Lazy._layout, name)


layout = _Lazy()
