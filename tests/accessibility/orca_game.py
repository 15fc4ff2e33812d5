#!/usr/bin/python3
"""Plays the drill by keyboard alone with Orca running, and checks what Orca says.

Run by orca_test.sh, which starts the program, Orca and everything they need. The game is the
table GAME below: each step presses keys (xdotool key names) and names the fragments that Orca
must send to speech, each within a timeout, in any order, after the keys and before the next
step's keys; and fragments it must not send. What Orca sends to speech is read from its debug
log, the lines "SPEECH OUTPUT: '...'".

    orca_game.py --log ORCA-LOG --pid PROGRAM-PID            # plays GAME
    orca_game.py --log ORCA-LOG --pid PROGRAM-PID --keys K.. # presses keys, prints the speech
"""

import argparse
import re
import subprocess
import sys
import time
from dataclasses import dataclass, field

TITLE = "КВАДРЕЛИ (Деление десятичных дробей)"


@dataclass
class Step:
    keys: list          # xdotool key names, pressed one after another
    hear: list          # fragments that must be spoken, each in some utterance
    note: str           # what the step does, for the report
    never: list = field(default_factory=list)  # fragments that must not be spoken


def step(keys, hear, note, never=()):
    return Step(keys.split(), list(hear), note, list(never))


# The board, row by row (the focus enters it at the first task, top left):
#   3,2 : 0,4       0,084 : 0,04   2,4 : 0,12   ·      ·
#   0,36 : 0,9      0,012 : 0,6    ·            ·      ·
#   0,3248 : 0,016  ·              ·            ·      0,4
#   ·               ·              ·            2,1    8
#   ·               ·              20           20,3   0,02
# 3,2 : 0,4 = 8; 0,36 : 0,9 = 0,4. Counters: «выполнено» (done), «ошибки» (errors).
GAME = [
    step("Tab", ["3,2 : 0,4"], "Tab reaches the board, on its first task"),
    step("Right", ["0,084 : 0,04"], "Right moves along the row"),
    step("Left", ["3,2 : 0,4"], "Left moves back"),
    step("space", ["3,2 : 0,4"], "Space chooses the task, and the choice is confirmed"),
    step("Down Down Down", ["0,3248 : 0,016"], "Down moves along the column"),
    step("Right Right Right", ["2,1"], "to a wrong answer"),
    step("Return", ["неверно", "ошибки: 1"], "a miss is spoken with the new error count",
         never=["выполнено: 1"]),
    step("Right", ["8"], "to the right answer"),
    step("space", ["выполнено: 1"], "a match is spoken with the new done count",
         never=["выполнено: 2", "ошибки: 2"]),
    step("Up", ["0,4"], "up to the next answer"),
    step("Return", ["выполнено: 1"], "an answer without a chosen task changes nothing",
         never=["выполнено: 2"]),
    step("Tab", ["выполнено: 1"], "on past the board: the done counter reads its number"),
    step("Tab", ["ошибки: 1"], "the error counter reads its number"),
    step("Tab", ["Повторить"], "then Repeat"),
    step("space", ["выполнено: 0", "ошибки: 0"], "Repeat puts both counters back"),
    step("Tab", ["выход"], "then Exit"),
    step("Tab", ["?"], "then the help button"),
    step("space", ["При выполнении работы"], "? puts the help text within reach"),
    step("Tab", ["закрыть"], "the help panel's close button"),
    step("space", [], "закрыть closes the panel and the focus goes to a visible control",
         never=["закрыть"]),
]


class SpeechLog:
    """What Orca has sent to speech so far, read from its debug log as it grows."""

    LINE = re.compile(r"^\d\d:\d\d:\d\d\.\d+ - SPEECH OUTPUT: '(.*)' ?(\{.*\}|\[.*\])?$")

    def __init__(self, path):
        self._file = open(path, encoding="utf-8", errors="replace")
        self._pending = ""
        self.utterances = []

    def read(self):
        self._pending += self._file.read()
        *lines, self._pending = self._pending.split("\n")
        for line in lines:
            match = self.LINE.match(line)
            if match:
                self.utterances.append(match.group(1))
        return self.utterances

    def mark(self):
        return len(self.read())

    def since(self, mark):
        return self.read()[mark:]

    def wait(self, mark, fragments, seconds):
        """Waits until each fragment is in some utterance after mark; returns the missing."""
        end = time.monotonic() + seconds
        while True:
            heard = self.since(mark)
            missing = [f for f in fragments if not any(f in u for u in heard)]
            if not missing or time.monotonic() > end:
                return missing
            time.sleep(0.05)

    def settle(self, mark, quiet=0.8, seconds=6):
        """Waits until Orca has said nothing new for `quiet` seconds; returns what it said."""
        end = time.monotonic() + seconds
        count, since_change = -1, time.monotonic()
        while time.monotonic() < end:
            heard = self.since(mark)
            if len(heard) != count:
                count, since_change = len(heard), time.monotonic()
            elif time.monotonic() - since_change >= quiet:
                break
            time.sleep(0.05)
        return self.since(mark)


def xdotool(*args):
    return subprocess.run(["xdotool", *args], check=True, capture_output=True,
                          text=True, timeout=10).stdout.strip()


def active_window_pid():
    try:
        return int(xdotool("getactivewindow", "getwindowpid"))
    except (subprocess.CalledProcessError, ValueError):
        return None


def press(keys, program_pid):
    for key in keys:
        if active_window_pid() != program_pid:
            raise SystemExit("FAIL: the program's window is not the active one before %r" % key)
        xdotool("key", "--clearmodifiers", key)
        # One key at a time, as a person presses them: Orca reads the key from the program
        # through the accessibility bus, and keys pressed faster than it answers queue up there.
        time.sleep(0.15)


def wait_for_window(log, program_pid, title, seconds=20):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if active_window_pid() == program_pid and any(
                u.startswith(title) for u in log.read()):
            return
        time.sleep(0.1)
    raise SystemExit("FAIL: Orca never presented the program's window; it said %r"
                     % log.read()[-5:])


def explore(log, program_pid, keys):
    print("start:", log.settle(0))
    for key in keys:
        mark = log.mark()
        press([key], program_pid)
        print("%-10s %r" % (key, log.settle(mark)))
    return 0


def play(log, program_pid, game, timeout):
    log.settle(0)
    failures = []
    begun = time.monotonic()
    for number, s in enumerate(game, 1):
        mark = log.mark()
        press(s.keys, program_pid)
        missing = log.wait(mark, s.hear, timeout)
        if not s.hear:
            log.settle(mark, quiet=0.5, seconds=3)
        heard = log.since(mark)
        wrong = [f for f in s.never if any(f in u for u in heard)]
        ok = not missing and not wrong
        print("%s %2d %-22s %s: %r" % ("ok  " if ok else "FAIL", number, " ".join(s.keys),
                                       s.note, heard))
        if missing:
            print("          not heard: %r" % missing)
        if wrong:
            print("          heard, but must not be: %r" % wrong)
        if not ok:
            failures.append(number)
    print("%d of %d steps passed in %.1f s" % (len(game) - len(failures), len(game),
                                               time.monotonic() - begun))
    return 1 if failures else 0


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--log", required=True)
    parser.add_argument("--pid", type=int, required=True)
    parser.add_argument("--timeout", type=float, default=5.0, help="seconds per step")
    parser.add_argument("--keys", nargs="+")
    parser.add_argument("--title", default=TITLE, help="the window title Orca announces first")
    args = parser.parse_args()
    log = SpeechLog(args.log)
    wait_for_window(log, args.pid, args.title)
    if args.keys:
        return explore(log, args.pid, args.keys)
    return play(log, args.pid, GAME, args.timeout)


if __name__ == "__main__":
    sys.exit(main())
