#!/usr/bin/env python3
"""What the window draws besides the board, as the screen shows it: the push buttons in the
desktop's style (Fusion on Linux, windowsvista on Windows: a flat frame of one colour around the
face, the caption on it; not a blank rectangle, nor the raised bevel of Qt's classic "windows"
style, which is all a Windows program gets without its style plugin), the owl pixel for pixel as
its GIF has it, and the help panel's heading and its instructions in the lines the layout gives
them.

    drawn_controls_test.py path/to/kvadreli
"""
import subprocess
import sys

from real_window import SOURCE_DIR, WHITE, RealWindowTest, layout

test = RealWindowTest()
test.start(sys.argv[1])


def expect_button(shot, name, button):
    """A button as drawn: its face (the colour at a quarter of its height, clear of the caption),
    a frame of one other colour along its four edges, not the white behind the button, and the
    caption's colours in its middle."""
    x, y, w, h = button
    face = shot.pixel(x + 4, y + h // 4)
    edges = shot.pixels((x + w // 2, y), (x + w // 2, y + h - 1), (x, y + h // 2),
                        (x + w - 1, y + h // 2))
    caption = shot.colours(button.inner(3))
    test.lacks(f"«{name}»: a frame along its edges, not its face ({' '.join(edges)})", edges, face)
    test.lacks(f"«{name}»: not white along its edges", edges, WHITE)
    test.eq(f"«{name}»: its frame one colour all round", len(set(edges)), 1)
    test.that(f"«{name}»: its caption on its face", len(caption) > 2,
              f"«{name}» shows no caption: only {' '.join(caption)} inside its frame")


start = test.shot()
expect_button(start, "?", layout.help_button)
expect_button(start, "Повторить", layout.repeat_button)
expect_button(start, "выход", layout.exit_button)

# The owl: the GIF over the colour behind it.
owl = layout.owl
behind = start.pixel(owl.x, owl.y)
gif = subprocess.run(["convert", f"{SOURCE_DIR}/assets/owl.gif", "-depth", "8", "rgba:-"],
                     stdout=subprocess.PIPE).stdout
behind_rgb = bytes.fromhex(behind[1:])
expected = [(f"#{r:02X}{g:02X}{b:02X}" if a else behind)
            for r, g, b, a in zip(gif[0::4], gif[1::4], gif[2::4], gif[3::4])]
shown = start.pixels(*((owl.x + i % owl.width, owl.y + i // owl.width)
                       for i in range(owl.width * owl.height)))
differing = sum(a != b for a, b in zip(shown, expected)) + abs(len(shown) - len(expected))
test.eq(f"the owl's pixels that differ from its GIF over {behind}", differing, 0)

# The help panel: its heading and the instructions, wrapped at their width in lines of the
# layout's pitch.
test.press(layout.help_button)


def panel_open(shot):
    return shot.pixel(*layout.cell_point(1, 0, 150, 10)) == WHITE


shown_help = test.wait_for_shot(panel_open)
if not panel_open(shown_help):
    test.abort("the help panel did not open")
test.ne("the heading «справка» shows", shown_help.colours(layout.help_heading), [WHITE])
# The rows of the instructions with ink (anything darker than nine tenths of white), as runs: one
# per line.
text = layout.help_text


def has_ink(y):
    for x in range(text.x, text.right):
        value = shown_help.screen.pixel(shown_help.x + x, shown_help.y + y)
        r, g, b = value >> 16, (value >> 8) & 0xFF, value & 0xFF
        if 0.2126 * r + 0.7152 * g + 0.0722 * b <= 0.9 * 255:
            return True
    return False


lines, inside = 0, False
for y in range(text.y, text.bottom):
    ink = has_ink(y)
    lines += ink and not inside
    inside = ink
test.eq("the instructions in five lines", lines, text.height // layout.help_text_line_pitch)
expect_button(shown_help, "закрыть", layout.close_button)

test.finish()
