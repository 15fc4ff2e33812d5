#!/usr/bin/python3
"""Plays the drill by keyboard alone with Orca running, and checks what Orca says.

Run by orca_test.py, which starts the program, Orca and everything they need. The game is the
table GAME below: each step presses keys (xdotool key names) and names the fragments that Orca
must send to speech, each within a timeout, in any order, after the keys and before the next
step's keys; and fragments it must not send. What Orca sends to speech is read from its debug
log, the lines "SPEECH OUTPUT: '...'". Each key is pressed only once Orca has answered the one
before, as the log shows: the key handled, and for a key that moves the focus, the new focus
presented. A slow program or a loaded machine makes the game slower, never out of step.

    orca_game.py --log ORCA-LOG --pid PROGRAM-PID            # plays GAME
    orca_game.py --log ORCA-LOG --pid PROGRAM-PID --keys K.. # presses keys, prints the speech
    orca_game.py --log ORCA-LOG --pid PROGRAM-PID --game switch
        # plays SWITCH_GAME against the program started with --switch=5
"""

import argparse
import os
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
    until: int = 0      # if > 0: press the keys up to this many times until all is heard
    linger: float = 0.4  # seconds of silence that end the step, for what must not be said
    once: list = field(default_factory=list)  # fragments that must be in exactly one utterance


def step(keys, hear, note, never=(), until=0, linger=0.4, once=()):
    return Step(keys.split(), list(hear) + list(once), note, list(never), until, linger,
                list(once))


def orca_click(hear, note, never):
    """Orca's click key (KP_Divide). With flat review open, Orca 43 clicks the mouse, and when it
    believes the pointer did not move it clicks again and then presses the cell through its
    action, each some 0.8 s later: the step listens long enough to hear a second count."""
    return step("KP_Divide", hear, note, never, linger=2.5)


def find(keys, hear, note, presses, never=()):
    """Moves on (Tab, or flat review's next line) until the fragments are heard, as a pupil
    does who listens for the control she wants."""
    return step(keys, hear, note, never, until=presses)


# The closed help panel: neither its text nor its button may be presented.
HIDDEN_HELP = ["При выполнении работы", "закрыть"]


# The board, row by row, and where the keyboard enters it (the first task, top left):
#   3,2 : 0,4       0,084 : 0,04   2,4 : 0,12   ·      ·
#   0,36 : 0,9      0,012 : 0,6    ·            ·      ·
#   0,3248 : 0,016  ·              ·            ·      0,4
#   ·               ·              ·            2,1    8
#   ·               ·              20           20,3   0,02
# 3,2 : 0,4 = 8; 0,36 : 0,9 = 0,4; 0,3248 : 0,016 = 20,3.
# Counters: «выполнено» (done), «ошибки» (errors).
# Fragments match anywhere in an utterance. Flat review (Orca's desktop layout): Insert+KP_Home
# goes to the top of the window, KP_Page_Up to the next line; KP_Divide is Orca's left click on
# the reviewed item, which on a focused cell is the cell.
GAME = [
    find("Tab", ["3,2 : 0,4"], "Tab reaches the board, on its first task", 4),
    step("Right", ["0,084 : 0,04"], "Right moves along the row"),
    step("Left", ["3,2 : 0,4"], "Left moves back"),
    step("space", ["3,2 : 0,4"], "Space chooses the task, and the choice is spoken"),
    step("Down", ["0,36 : 0,9"], "Down moves along the column"),
    step("Down", ["0,3248 : 0,016"], "and on"),
    step("Right Right Right Right", ["0,4"], "along the row to an answer"),
    step("Down", ["8"], "down to the right answer"),
    step("Left", ["2,1"], "left to a wrong one"),
    # Each press is answered once: the result with its count, not the cell's own change as well.
    step("Return", [], "Enter on a wrong answer: a miss, with the new count, said once",
         never=["выполнено: 1", "ошибки: 2"], once=["неверно", "ошибки: 1"]),
    step("Right", ["8"], "back to the right answer"),
    step("Left", ["2,1 — неверно"], "the red cell is named wrong"),
    step("KP_Enter", ["2,1 — неверно"], "and where-am-I says so"),
    step("KP_Up", ["2,1 — неверно"], "and flat review's line"),
    step("KP_Subtract", [], "flat review closed"),
    step("Right", ["8"], "on to the right answer again"),
    step("space", [], "Space on it: a match, with the new count, said once",
         never=["выполнено: 2", "неверно", "ошибки: 2", "решено"], once=["выполнено: 1"]),
    step("Up Up Left Left Left Left", ["0,36 : 0,9"], "to the next task"),
    step("Return", ["0,36 : 0,9"], "Enter chooses it"),
    step("Down Right Right Right Right", ["0,4"], "to its answer"),
    orca_click(["выполнено: 2"], "Orca's click on the focused answer counts once",
               never=["выполнено: 3", "неверно", "ошибки: 2"]),
    step("Left Left Left Left", ["0,3248 : 0,016"], "back along the row to the next task"),
    step("space", ["0,3248 : 0,016"], "Space chooses it"),
    step("Down Down Right Right Right", ["20,3"], "to its answer"),
    step("KP_Begin", ["20,3"], "Orca reads the focused answer in flat review"),
    orca_click(["выполнено: 3"], "Orca's click with flat review open counts once too",
               never=["выполнено: 4", "неверно", "ошибки: 2"]),
    # Flat review is a snapshot taken when it opens: leave it, and read the window afresh.
    step("KP_Subtract", [], "flat review closed"),
    step("Insert+KP_Home", [], "flat review from the top of the window"),
    find("KP_Page_Up", ["выполнено: 3"], "the done counter reads with its number", 16),
    find("KP_Page_Up", ["ошибки: 1"], "the error counter reads with its number", 16),
    find("Tab", ["? button"], "Tab on to the help button", 8),
    step("space", ["При выполнении работы"], "? puts the help text within reach"),
    find("Tab", ["закрыть button"], "the help panel's close button", 8),
    step("space", ["button"], "закрыть: the focus goes back to a visible control",
         never=["закрыть button"]),
    step("Tab Tab Tab Tab Tab Tab", [], "round the controls: the closed panel is not there",
         never=HIDDEN_HELP),
    find("Tab", ["Повторить button"], "Tab on to Repeat", 8),
    step("space", ["начато заново"], "Repeat, and the fresh start is spoken"),
    step("Insert+KP_Home", ["3,2 : 0,4"], "flat review from the top: the first task is back",
         never=["решено"]),
    find("KP_Page_Up", ["выполнено: 0"], "the done counter is back at 0, the help still hidden",
         16, never=HIDDEN_HELP),
    find("KP_Page_Up", ["ошибки: 0"], "the error counter is back at 0", 16, never=HIDDEN_HELP),
    # Playing on after the fresh start: a miss (the count back at what it was before Repeat), a
    # match, and a miss after the match, each spoken and counted from 0.
    step("KP_Subtract", [], "flat review closed, the focus on Repeat"),
    find("Tab", ["20,3"], "round to the board, on the answer last visited", 4),
    step("Return", ["неверно", "ошибки: 1"], "after Repeat, a miss is spoken and counted",
         never=["выполнено: 1", "ошибки: 2"]),
    step("Up Up Left Left Left", ["0,3248 : 0,016"], "to its task, unsolved again"),
    step("space", ["0,3248 : 0,016"], "Space chooses it"),
    step("Down Down Right Right Right", ["20,3"], "back to the answer"),
    step("space", ["выполнено: 1"], "the first match after Repeat",
         never=["выполнено: 2", "неверно", "ошибки: 2"]),
    step("Left", ["20"], "left to another answer"),
    step("Return", ["неверно", "ошибки: 2"], "after the match, another answer: a miss",
         never=["верно. выполнено", "выполнено: 2", "ошибки: 3"]),
]


@dataclass
class SwitchStep:
    on: str        # the highlight to press Return on, as Orca presents it (the utterance's start)
    result: list   # fragments of the press's result: each said once, before the next highlight
    then: str      # the next highlight, presented once
    note: str


# The game with one switch (--switch=5), Return as the switch: the scan brings the highlight to
# each target by itself, and Orca presents each as the focus. The press goes once Orca has said
# the highlight; its result must be said before the highlight that follows.
SWITCH_GAME = [
    SwitchStep("3,2 : 0,4 button", ["выбрано: 3,2 : 0,4"], "0,4 button",
               "the first task: chosen, then its first candidate"),
    SwitchStep("8 button", ["верно", "выполнено: 1"], "0,084 : 0,04 button",
               "its answer: a match, then the next task"),
    SwitchStep("0,084 : 0,04 button", ["выбрано: 0,084 : 0,04"], "0,4 button",
               "the next task chosen, then its first candidate"),
    SwitchStep("20 button", ["неверно", "ошибки: 1"], "0,4 button",
               "a wrong answer: a miss, then the first candidate again"),
]


class SpeechLog:
    """What Orca has sent to speech so far, read from its debug log as it grows."""

    ENTRY = re.compile(r"^\d\d:\d\d:\d\d\.\d+ - ")
    SPEECH = re.compile(r"^\d\d:\d\d:\d\d\.\d+ - SPEECH OUTPUT: '(.*)' ?(\{.*\}|\[.*\])?$",
                        re.DOTALL)
    # Orca indents the further lines of a multi-line entry by this much.
    CONTINUATION = " " * 18
    # Orca 43 and 48 word a new locus of focus differently.
    FOCUS = re.compile(r"^\d\d:\d\d:\d\d\.\d+ - (?:ORCA: Changing locusOfFocus|"
                       r"FOCUS MANAGER: Changing locus of focus) from .* to (.*?) ?\. Notify",
                       re.DOTALL)
    # The end of Orca's handling of a key press, and of any other event (Orca 48: "FINISHED").
    KEY_DONE = re.compile(r"^\^{5} PROCESS \S*KEY_PRESSED_EVENT")
    EVENT_DONE = re.compile(r"^\^{5} (?:PROCESS|FINISHED) ")

    def __init__(self, path):
        self._file = open(path, encoding="utf-8", errors="replace")
        self._size, self._grew = -1, time.monotonic()
        self._pending = ""
        self._entry = None
        self.utterances = []
        # What Orca did, in order: ("speech", text), ("key", ""), ("focus", object), ("done", "").
        self.records = []

    def _finish_entry(self):
        if self._entry is not None:
            text = "\n".join(self._entry)
            match = self.SPEECH.match(text)
            if match:
                self.utterances.append(match.group(1))
                self.records.append(("speech", match.group(1)))
            match = self.FOCUS.match(text)
            if match:
                self.records.append(("focus", match.group(1)))
        self._entry = None

    def quiet_for(self):
        """Seconds since Orca last wrote to its log."""
        size = os.fstat(self._file.fileno()).st_size
        if size != self._size:
            self._size, self._grew = size, time.monotonic()
        return time.monotonic() - self._grew

    def _until(self, condition, seconds):
        """Waits until condition() holds; gives up once Orca has written nothing for `seconds`
        (it has nothing more to say) or the game's time is over. A busy Orca on a loaded
        machine is waited for however long it works."""
        start = time.monotonic()
        while True:
            result = condition()
            if result:
                return result
            quiet = min(self.quiet_for(), time.monotonic() - start)
            if quiet > seconds or time.monotonic() > DEADLINE[0]:
                return condition()
            time.sleep(0.02)

    def read(self):
        self._pending += self._file.read()
        *lines, self._pending = self._pending.split("\n")
        for line in lines:
            if self._entry is not None and line.startswith(self.CONTINUATION):
                self._entry.append(line[len(self.CONTINUATION):])
                continue
            self._finish_entry()
            if self.ENTRY.match(line):
                self._entry = [line]
            elif self.KEY_DONE.match(line):
                self.records.append(("key", ""))
            elif self.EVENT_DONE.match(line):
                self.records.append(("done", ""))
        return self.utterances

    def record_mark(self):
        self.read()
        return len(self.records)

    def wait_record(self, mark, kind, seconds, count=1):
        """Waits until Orca has done `count` things of this kind after the record mark; returns
        the record mark after the last of them, or None if Orca fell silent for `seconds`
        first."""
        def found():
            self.read()
            seen = 0
            for index in range(mark, len(self.records)):
                if self.records[index][0] == kind:
                    seen += 1
                    if seen == count:
                        return index + 1
            return None
        return self._until(found, seconds)

    def idle(self, quiet=0.2):
        """Waits until Orca has written nothing to its log for `quiet` seconds: it is done with
        the last key and the events it caused, however long that takes."""
        while self.quiet_for() < quiet and time.monotonic() < DEADLINE[0]:
            time.sleep(0.02)

    def mark(self):
        return len(self.read())

    def since(self, mark):
        return self.read()[mark:]

    def wait(self, mark, fragments, seconds):
        """Waits until each fragment is in some utterance after mark, for as long as Orca is
        still at work (it has written to its log within `seconds`); returns the missing."""
        self._until(lambda: not missing_from(self.since(mark), fragments), seconds)
        return missing_from(self.since(mark), fragments)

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


DEADLINE = [float("inf")]  # monotonic time by which the game must be over

# Keys that move the keyboard focus in the program (the game never presses them in flat review):
# Orca's answer to each is the presentation of the new focus.
FOCUS_KEYS = {"Tab", "Left", "Right", "Up", "Down"}


class OutOfStep(Exception):
    """A key's answer never came: what follows would be heard against the wrong key."""


def press(keys, program_pid, log, seconds):
    """Presses the keys one by one, each once Orca has answered the one before.

    Orca hears every key before the program does (the program waits for Orca's verdict on it),
    so a key is delivered once Orca has handled it; a key that moves the focus is answered when
    Orca has presented the new focus. Only then does the next key go: on a slow program or a
    loaded machine, speech that comes late still belongs to its own key."""
    for key in keys:
        # The program hands each key to Orca over the accessibility bus and waits a short while
        # for the answer (Qt's bridge); while Orca is still busy, that answer comes too late and
        # the program's key handling falls out of step. A person typing waits for the speech.
        log.idle()
        if time.monotonic() > DEADLINE[0]:
            raise SystemExit("FAIL: the game ran out of time before %r" % key)
        if active_window_pid() != program_pid:
            raise SystemExit("FAIL: the program's window is not the active one before %r" % key)
        mark = log.record_mark()
        xdotool("key", "--clearmodifiers", key)
        handled = log.wait_record(mark, "key", seconds, count=len(key.split("+")))
        if handled is None:
            raise OutOfStep("Orca never handled the key %r" % key)
        if key in FOCUS_KEYS:
            moved = log.wait_record(handled, "focus", seconds)
            if moved is None:
                raise OutOfStep("the focus did not move on %r" % key)
            if log.wait_record(moved, "done", seconds) is None:
                raise OutOfStep("Orca never finished presenting the focus after %r" % key)


def wait_for_window(log, program_pid, title, seconds=20):
    """Waits until Orca has presented the program's window and the control in it that has the
    focus, so that the first key starts from a known place."""
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        presented = any(u.startswith(title) for u in log.read())
        inside = [index for index, (kind, text) in enumerate(log.records)
                  if kind == "focus" and not text.startswith("[frame")]
        if active_window_pid() == program_pid and presented and inside:
            if log.wait_record(inside[0] + 1, "done", max(0.0, end - time.monotonic())):
                return
        time.sleep(0.1)
    raise SystemExit("FAIL: Orca never presented the program's window and its focus; it said %r"
                     % log.read()[-5:])


def explore(log, program_pid, keys, timeout):
    print("start:", log.settle(0))
    for key in keys:
        mark = log.mark()
        try:
            press([key], program_pid, log, timeout)
        except OutOfStep as fault:
            print("%-10s %s" % (key, fault))
        print("%-10s %r" % (key, log.settle(mark)))
    return 0


def spoken(fragment, heard):
    """Whether some utterance holds the fragment. Orca 43 names the role of a button "push
    button", later Orca "button"; fragments say "button"."""
    return any(fragment in u.replace("push button", "button") for u in heard)


def utterances_with(fragment, heard):
    return sum(1 for u in heard if spoken(fragment, [u]))


def missing_from(heard, fragments):
    return [f for f in fragments if not spoken(f, heard)]


def play_step(log, program_pid, s, timeout):
    """Returns what was said in the step, the fragments missing from it, and why the step could
    not be played to its end (or None)."""
    mark = log.mark()
    try:
        if s.until:
            for _ in range(s.until):
                press(s.keys, program_pid, log, timeout)
                if not missing_from(log.since(mark), s.hear):
                    break
            return log.since(mark), missing_from(log.since(mark), s.hear), None
        press(s.keys, program_pid, log, timeout)
    except OutOfStep as fault:
        return log.since(mark), missing_from(log.since(mark), s.hear), str(fault)
    missing = log.wait(mark, s.hear, timeout)
    # What must not be said could come a moment after what must: give it that moment.
    log.settle(mark, quiet=s.linger if s.never or s.once or not s.hear else 0.0,
               seconds=timeout)
    return log.since(mark), missing, None


def play(log, program_pid, game, timeout):
    log.settle(0)
    failures = []
    begun = time.monotonic()
    for number, s in enumerate(game, 1):
        heard, missing, fault = play_step(log, program_pid, s, timeout)
        wrong = [f for f in s.never if spoken(f, heard)]
        wrong += ["%s (said %d times)" % (f, times) for f in s.once
                  for times in [utterances_with(f, heard)] if times > 1]
        ok = not missing and not wrong and not fault
        keys = " ".join(s.keys) + (" (until heard)" if s.until else "")
        print("%s %2d %-26s %s: %r" % ("ok  " if ok else "FAIL", number, keys, s.note, heard))
        if missing:
            print("          not heard: %r" % missing)
        if wrong:
            print("          heard, but must not be: %r" % wrong)
        if fault:
            print("          out of step: %s" % fault)
        if not ok:
            failures.append(number)
    print("%d of %d steps passed in %.1f s" % (len(game) - len(failures), len(game),
                                               time.monotonic() - begun))
    return 1 if failures else 0


# What the switch sends.
SWITCH_KEY = "Return"


def highlights(heard, start, name):
    """The indices of the utterances from start on that present the highlight `name`."""
    return [i for i in range(start, len(heard))
            if heard[i].replace("push button", "button").startswith(name)]


def play_switch(log, program_pid, game, timeout):
    """Each step waits for its highlight to be presented, presses Return, and checks that the
    result is said once, and before the next highlight, which is presented once."""
    log.settle(0)
    failures = []
    begun = time.monotonic()
    cursor = 0
    for number, s in enumerate(game, 1):
        # A highlight comes within a few of the scan's steps: twice the pace at the first target,
        # one pace at each after it.
        log._until(lambda: highlights(log.read(), cursor, s.on), max(timeout, 30))
        problems = []
        if not highlights(log.read(), cursor, s.on):
            problems.append("the highlight %r never came" % s.on)
        mark = log.mark()
        if not problems:
            try:
                press([SWITCH_KEY], program_pid, log, timeout)
            except OutOfStep as fault:
                problems.append(str(fault))
        missing = log.wait(mark, s.result, max(timeout, 30))
        log._until(lambda: highlights(log.read(), mark, s.then), max(timeout, 30))
        log.settle(mark, quiet=1.0, seconds=timeout)
        heard = log.read()
        after = heard[mark:]
        nexts = highlights(heard, mark, s.then)
        if missing:
            problems.append("not heard: %r" % missing)
        if not nexts:
            problems.append("the next highlight %r never came" % s.then)
        for fragment in s.result:
            said = [i for i in range(mark, len(heard)) if spoken(fragment, [heard[i]])]
            if len(said) > 1:
                problems.append("%r said %d times" % (fragment, len(said)))
            if said and nexts and said[0] > nexts[0]:
                problems.append("%r said after the next highlight" % fragment)
        # Once: the next highlight up to the step after it (the scan moves on a pace later).
        if len(nexts) > 1 and not (s.then == s.on):
            problems.append("the next highlight %r presented %d times" % (s.then, len(nexts)))
        print("%s %2d %-26s %s: %r" % ("ok  " if not problems else "FAIL", number,
                                        SWITCH_KEY + " on " + s.on, s.note, after))
        for problem in problems:
            print("          " + problem)
        if problems:
            failures.append(number)
        cursor = nexts[0] if nexts else len(heard)
    print("%d of %d steps passed in %.1f s" % (len(game) - len(failures), len(game),
                                               time.monotonic() - begun))
    return 1 if failures else 0


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--log", required=True)
    parser.add_argument("--pid", type=int, required=True)
    parser.add_argument("--timeout", type=float, default=10.0,
                        help="seconds of silence from Orca after which an answer that has not "
                             "come is missing")
    parser.add_argument("--keys", nargs="+")
    parser.add_argument("--game", choices=["keyboard", "switch"], default="keyboard")
    parser.add_argument("--title", default=TITLE, help="the window title Orca announces first")
    parser.add_argument("--deadline", type=float, default=150.0,
                        help="seconds for the whole game, so that the caller can still clean up")
    args = parser.parse_args()
    DEADLINE[0] = time.monotonic() + args.deadline
    log = SpeechLog(args.log)
    wait_for_window(log, args.pid, args.title)
    if args.keys:
        return explore(log, args.pid, args.keys, args.timeout)
    if args.game == "switch":
        return play_switch(log, args.pid, SWITCH_GAME, args.timeout)
    return play(log, args.pid, GAME, args.timeout)


if __name__ == "__main__":
    sys.exit(main())
