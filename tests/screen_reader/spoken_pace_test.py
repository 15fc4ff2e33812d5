#!/usr/bin/env python3
"""With a screen reader and no pace given, the one-switch pace (kvadreli --help: "N while a
screen reader runs") lets Orca finish the longest thing it says in switch play before the next
highlight cuts it off, as espeak-ng speaks it in Russian at Orca's usual rate (Orca's rate 50,
speech-dispatcher's 2, espeak-ng's 175 words a minute):

- a target, as Orca presents the focus coming to it: its name and role, then its place
  ("0,3248 : 0,016 кнопка." "строка 3, столбец 1."); an answer also red ("0,02 — неверно");
- a press's result, after Orca's echo of the key: "пробел." "уведомление выбрано: 0,3248 : 0,016."

What Orca says is as its debug log has it (orca_test.py --keys Tab Down space ...), its own role
words in Russian; the cells' texts are the built-in board's (the layout file) and, with
print_task_sets given, those the dealer deals for --new-tasks at every level in its first
variants (2 unless told; 20 take a minute), the longest of them to say each said in the task or
answer cell whose place takes longest to say. Each utterance is timed to its last audible sample, after espeak-ng's pause at the end of
those before it. Every figure is printed, the longest last; the pace must leave 0.3 s to spare.

    spoken_pace_test.py path/to/kvadreli [path/to/print_task_sets [VARIANTS]]
"""
import array
import os
import re
import subprocess
import sys
import tempfile
import wave

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "lib"))
from checks import Checks, enter_test_environment, missing_tools, output  # noqa: E402
from window_layout import layout  # noqa: E402

enter_test_environment()
test = Checks()
if missing_tools("espeak-ng"):
    test.abort("no espeak-ng; scripts/install-deps test installs it")
RATE = "175"
SPARE = 0.3
# Dealt sets looked at: every level, these variants, so many sets each; the texts longest to
# say alone, timed again as Orca says them.
DEALT_VARIANTS = range(1, 1 + (int(sys.argv[3]) if len(sys.argv) > 3 else 2))
DEALT_SETS = 10
DEALT_LONGEST = 10
# Quieter than this is silence (16-bit samples).
AUDIBLE = 300

help_text = output(sys.argv[1], "--help")
found = re.search(r"and ([0-9.]+) while\s+a screen reader runs", help_text)
if not found:
    test.abort("kvadreli --help names no pace for a screen reader:\n" + help_text)
pace = float(found.group(1))

work = tempfile.mkdtemp(prefix="kvadreli-speech.")
test.on_exit(lambda: subprocess.run(["rm", "-rf", work]))


def spoken(utterances):
    """Seconds from the first utterance's start to the last one's last audible sample, each
    after the one before it has ended."""
    total = 0.0
    for index, text in enumerate(utterances):
        path = os.path.join(work, "speech.wav")
        subprocess.run(["espeak-ng", "-v", "ru", "-s", RATE, "-w", path, text], check=True,
                       stderr=subprocess.DEVNULL)
        with wave.open(path) as speech:
            rate = speech.getframerate()
            samples = array.array("h", speech.readframes(speech.getnframes()))
        if index + 1 < len(utterances):
            total += len(samples) / rate
        else:
            last = max((i for i, v in enumerate(samples) if abs(v) > AUDIBLE), default=0)
            total += last / rate
    return total


def place(cell):
    return f"строка {cell.row + 1}, столбец {cell.column + 1}."


def cell_said(role, caption, where):
    """What Orca says as the highlight comes to a cell, and when it is pressed."""
    if role == "answer":
        return [[f"{caption} кнопка.", where], [f"{caption} — неверно кнопка.", where]]
    return [[f"{caption} кнопка.", where], ["пробел.", f"уведомление выбрано: {caption}."]]


said = []
for cell in layout.cells:
    if cell.role != "blank":
        said += cell_said(cell.role, cell.caption, place(cell))
if len(sys.argv) > 2:
    dealt = {"task": set(), "answer": set()}
    for level in (0, 1, 2, 3):
        for variant in DEALT_VARIANTS:
            sets = output(sys.argv[2], str(level), str(variant), str(DEALT_SETS))
            for line in sets.splitlines():
                fields = line.split("\t")
                dealt["task"].update(fields[0:12:2])
                dealt["answer"].update(fields[1:12:2])
    test.that(f"the dealer dealt tasks to time ({len(dealt['task'])})", len(dealt["task"]) > 30)
    for role, texts in dealt.items():
        # The cell of the role whose place takes longest to say.
        where = max((place(c) for c in layout.cells if c.role == role),
                    key=lambda text: spoken([text]))
        for text in sorted(texts, key=lambda text: spoken([text]))[-DEALT_LONGEST:]:
            said += cell_said(role, text, where)
said += [["? кнопка."], ["Повторить кнопка."], ["закрыть кнопка."],
         ["пробел.", "уведомление верно. выполнено: 6."],
         ["пробел.", "уведомление неверно. ошибки: 10."],
         ["пробел.", "уведомление начато заново. выполнено: 0, ошибки: 0."]]

timed = sorted((spoken(utterances), " ".join(utterances)) for utterances in said)
for seconds, text in timed:
    print(f"{seconds:5.2f} s  {text}")
longest, text = timed[-1]
test.that(f"the pace with a screen reader, {pace} s, lets the longest be heard ({longest:.2f} s: "
          f"{text}) with {SPARE} s to spare", longest + SPARE <= pace)
test.finish()
