#!/usr/bin/python3
"""The Windows program's command line under Wine, as a teacher who typed it meets it: the help and
the version on the standard output with status 0, a refusal in one line on the standard error
with status 2, nothing on the other stream, and no window for any of them; in English, and in
Russian where Windows' user interface is Russian.

    command_line_test.py KVADRELI.EXE START-WITHOUT-STREAMS.EXE WINE-RUN-COMMAND...

Each in the ways a stream can go: both sent to pipes; both to the console of a terminal (cmd on a
pseudo-terminal, as a console window shows it); one to a file and the other to the console; and
the console found by the program itself, its streams given no handle, as Windows starts a
windowed program from a console. A file or a pipe gets UTF-8 with Windows' line ends; the console
shows every letter.

Wine takes the user interface's language from the locale of messages (LC_ALL where the locale is
not installed); the test makes the two locales it names, Russian and English, of its own
(localedef), so that Wine's console writes to the terminal in UTF-8.
"""

import fcntl
import os
import pty
import re
import select
import struct
import subprocess
import sys
import tempfile
import termios
from pathlib import Path

VERSION = "kvadreli.exe 1.0.0"
ENGLISH_REFUSAL = "kvadreli.exe: --switch=0,3: the pace must lie between 0.5 and 20 seconds " \
                  "(try 'kvadreli.exe --help')"
RUSSIAN_REFUSAL = "kvadreli.exe: --switch=0,3: темп должен быть от 0,5 до 20 секунд " \
                  "(подробнее: «kvadreli.exe --help»)"
ENGLISH_HELP = "Usage: kvadreli.exe [options]"
RUSSIAN_HELP = "Использование: kvadreli.exe [параметры]"
# Far longer than a start of the program under Wine takes, even on two busy CPUs.
RUN_SECONDS = 60
# Wine's console draws on the terminal with control sequences: a run of spaces may come as the
# cursor moved forward over them (CSI n C); the rest move no text.
CURSOR_FORWARD = re.compile(rb"\x1b\[([0-9]*)C")
ESCAPE = re.compile(rb"\x1b\[[0-9;?]*[A-Za-z]")

faults = []


def fault(what):
    faults.append(what)
    print(f"FAULT: {what}", file=sys.stderr)


def windows_path(path):
    return "Z:" + str(path).replace("/", "\\")


class Runner:
    def __init__(self, wine_run, program, launcher, scratch):
        self.wine_run, self.program, self.launcher = wine_run, program, launcher
        self.scratch = scratch
        locales = scratch / "locales"
        locales.mkdir()
        for name in ("ru_RU", "en_US"):
            subprocess.run(["localedef", "-i", name, "-f", "UTF-8", str(locales / f"{name}.UTF-8")],
                           check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.base = {name: value for name, value in os.environ.items()
                     if not name.startswith(("QT_", "LC_", "LANG"))}
        self.base["LOCPATH"] = str(locales)

    def env(self, language):
        return dict(self.base, LC_ALL=f"{language}.UTF-8")

    def piped(self, language, arguments):
        """The program with both streams sent to pipes: its status, output and error."""
        done = subprocess.run(self.wine_run + [self.program] + arguments, env=self.env(language),
                              stdin=subprocess.DEVNULL, capture_output=True, timeout=RUN_SECONDS,
                              cwd=self.scratch)
        return done.returncode, done.stdout, done.stderr

    def on_console(self, language, command):
        """A command line run by cmd on a pseudo-terminal of 200 columns, as a console window
        shows it: its status and the terminal's text, without its control sequences."""
        master, slave = pty.openpty()
        fcntl.ioctl(slave, termios.TIOCSWINSZ, struct.pack("HHHH", 50, 200, 0, 0))
        program = subprocess.Popen(self.wine_run + ["cmd", "/c", command], env=self.env(language),
                                   stdin=slave, stdout=slave, stderr=slave, cwd=self.scratch,
                                   start_new_session=True)
        os.close(slave)
        shown = b""
        ended = os.pidfd_open(program.pid)
        try:
            while True:
                ready, _, _ = select.select([master, ended], [], [], RUN_SECONDS)
                if not ready:
                    program.kill()
                    fault(f"{command}: no end after {RUN_SECONDS} s")
                    break
                if master in ready:
                    try:
                        shown += os.read(master, 65536)
                    except OSError:  # every writer gone
                        break
                    continue
                # Ended: what it wrote is in the terminal's buffer.
                os.set_blocking(master, False)
                try:
                    while chunk := os.read(master, 65536):
                        shown += chunk
                except OSError:
                    pass
                break
        finally:
            os.close(ended)
            os.close(master)
        status = program.wait()
        shown = CURSOR_FORWARD.sub(lambda match: b" " * int(match.group(1) or 1), shown)
        text = ESCAPE.sub(b"", shown).replace(b"\r", b"").decode("utf-8", errors="replace")
        return status, text

    def command_line(self, arguments, redirections=""):
        return " ".join([windows_path(self.program)] + arguments) + redirections

    def launched(self, streams, arguments):
        return " ".join([windows_path(self.launcher), streams, windows_path(self.program)]
                        + arguments)


def text_of(name, data):
    """A file's or a pipe's bytes as text: UTF-8 with Windows' line ends only."""
    try:
        text = data.decode("utf-8")
    except UnicodeDecodeError:
        fault(f"{name}: not UTF-8: {data[:80]!r}")
        return ""
    if text.replace("\r\n", "").count("\n") or text.replace("\r\n", "").count("\r"):
        fault(f"{name}: a line end other than Windows' CR LF: {data[:80]!r}")
    return text.replace("\r\n", "\n")


def expect_lines(what, text, first_line, lines=None):
    if not text.startswith(first_line + "\n"):
        fault(f"{what}: wanted '{first_line}' first, got: {text[:300]!r}")
        return False
    if lines is not None and text.count("\n") != lines:
        fault(f"{what}: {text.count(chr(10))} lines, wanted {lines}: {text[:300]!r}")
        return False
    return True


def check_piped(runner):
    """Both streams sent to pipes."""
    cases = [  # language, arguments, status, stream, first line, lines (None: any)
        ("en_US", ["--version"], 0, "out", VERSION, 1),
        ("en_US", ["--help"], 0, "out", ENGLISH_HELP, None),
        ("en_US", ["--switch=0,3"], 2, "err", ENGLISH_REFUSAL, 1),
        ("en_US", ["--bogus"], 2, "err",
         "kvadreli.exe: Unknown option 'bogus' (try 'kvadreli.exe --help')", 1),
        ("ru_RU", ["--help"], 0, "out", RUSSIAN_HELP, None),
        ("ru_RU", ["--switch=0,3"], 2, "err", RUSSIAN_REFUSAL, 1),
        ("ru_RU", ["--keyboard", "extra"], 2, "err",
         "kvadreli.exe: лишний аргумент «extra» (подробнее: «kvadreli.exe --help»)", 1),
        ("ru_RU", ["--version"], 0, "out", VERSION, 1),
    ]
    for language, arguments, status, stream, first, lines in cases:
        what = f"{language} {' '.join(arguments)}, both to pipes"
        got, out, err = runner.piped(language, arguments)
        streams = {"out": text_of(f"{what}: stdout", out), "err": text_of(f"{what}: stderr", err)}
        other = "err" if stream == "out" else "out"
        good = expect_lines(f"{what}: std{stream}", streams[stream], first, lines)
        if got != status:
            fault(f"{what}: status {got}, wanted {status}")
        elif streams[other]:
            fault(f"{what}: std{other} not empty: {streams[other][:200]!r}")
        elif good:
            print(f"ok: {what}: status {got}, std{stream}: {first}")


def check_console(runner):
    """Both streams on the console; one on the console and the other in a file; the console
    found by the program."""
    output, error = runner.scratch / "out.txt", runner.scratch / "err.txt"
    cases = [  # language, arguments, redirections or launcher streams, status, shown, in a file
        ("ru_RU", ["--help"], "", 0, RUSSIAN_HELP, None),
        ("ru_RU", ["--switch=0,3"], "", 2, RUSSIAN_REFUSAL, None),
        ("en_US", ["--switch=0,3"], "", 2, ENGLISH_REFUSAL, None),
        ("en_US", ["--version"], "", 0, VERSION, None),
        ("ru_RU", ["--help"], " 2>err.txt", 0, RUSSIAN_HELP, (error, "")),
        ("ru_RU", ["--switch=0,3"], " >out.txt", 2, RUSSIAN_REFUSAL, (output, "")),
        ("ru_RU", ["--help"], " >out.txt", 0, "", (output, RUSSIAN_HELP)),
        ("ru_RU", ["--switch=0,3"], " 2>err.txt", 2, "", (error, RUSSIAN_REFUSAL)),
        ("ru_RU", ["--help"], "launch out", 0, RUSSIAN_HELP, None),
        ("ru_RU", ["--switch=0,3"], "launch both", 2, RUSSIAN_REFUSAL, None),
        ("ru_RU", ["--switch=0,3"], "launch err", 2, RUSSIAN_REFUSAL, None),
    ]
    for language, arguments, how, status, shown, in_file in cases:
        if how.startswith("launch"):
            streams = how.split()[1]
            command = runner.launched(streams, arguments)
            what = f"{language} {' '.join(arguments)}, started with no handle for {streams}"
        else:
            command = runner.command_line(arguments, how)
            what = f"{language} {' '.join(arguments)}{how}, on the console"
        for path in (output, error):
            path.unlink(missing_ok=True)
        got, text = runner.on_console(language, command)
        good = True
        if got != status:
            fault(f"{what}: status {got}, wanted {status}; the console showed: {text[:300]!r}")
            good = False
        if shown and shown not in text.splitlines():
            fault(f"{what}: the console did not show '{shown}' on a line of its own: "
                  f"{text[:400]!r}")
            good = False
        if not shown and text.strip():
            fault(f"{what}: the console showed {text[:200]!r}, wanted nothing")
            good = False
        if in_file is not None:
            path, first = in_file
            content = text_of(f"{what}: {path.name}", path.read_bytes()) if path.exists() else None
            if content is None:
                fault(f"{what}: no {path.name}")
                good = False
            elif first and not expect_lines(f"{what}: {path.name}", content, first):
                good = False
            elif not first and content:
                fault(f"{what}: {path.name} not empty: {content[:200]!r}")
                good = False
        if good:
            print(f"ok: {what}: status {got}"
                  + (f", the console shows: {shown}" if shown else "")
                  + (f", {in_file[0].name}: {in_file[1] or 'empty'}" if in_file else ""))


def main(arguments):
    program, launcher, wine_run = arguments[0], arguments[1], arguments[2:]
    with tempfile.TemporaryDirectory(prefix="kvadreli-command-line.") as scratch:
        runner = Runner(wine_run, program, launcher, Path(scratch))
        check_piped(runner)
        check_console(runner)
    if faults:
        print(f"{len(faults)} faults", file=sys.stderr)
        return 1
    return 0

if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
