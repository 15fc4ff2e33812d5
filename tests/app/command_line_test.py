#!/usr/bin/env python3
"""The built program's answer to its command line, with no display: a refused command line is told
in one line on standard error and ends with status 2, before any window could open; --help and
--version print on standard output and end with 0.

    command_line_test.py path/to/kvadreli
"""
import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "lib"))
from checks import Checks, enter_test_environment  # noqa: E402

enter_test_environment()
test = Checks()
program = sys.argv[1]


def lines(text):
    """Lines as wc -l counts them: the line ends."""
    return text.count("\n")


def expect(status, out_lines, error_lines, error_start, *arguments):
    """Runs the program with the arguments and compares its exit status, the number of lines it
    wrote on standard output and on standard error, and the start of its error line."""
    done = subprocess.run([program, *arguments], capture_output=True, text=True,
                          stdin=subprocess.DEVNULL)
    got = f"{done.returncode} {lines(done.stdout)} {lines(done.stderr)}"
    first_error = done.stderr.split("\n")[0]
    test.that(f"kvadreli {' '.join(arguments)}: status {status}",
              got == f"{status} {out_lines} {error_lines}" and first_error.startswith(error_start),
              f"kvadreli {' '.join(arguments)}: status, output and error lines '{got}', expected "
              f"'{status} {out_lines} {error_lines}'; error: {done.stderr[:300]}")


def refused(*arguments):
    expect(2, 0, 1, "kvadreli: ", *arguments)


refused("--bogus")
refused("stray")
refused("--keyboard", "stray")
refused("--keyboard=yes")
refused("--switch", "2")
refused("--switch=0.1")
refused("--switch=21")
refused("--switch=fast")
refused("--switch=1", "--switch=2")
refused("--switch", "--two-switches")
refused("--two-switches", "--switch-ignore=5.5")
refused("--switch", "--switch-hold=3")
refused("--keyboard", "--switch-hold=1")
refused("-styles")
refused("--new-tasks=4")
refused("--new-tasks=x")
refused("--new-tasks", "--variant=0")
refused("--new-tasks", "--variant=abc")
refused("--new-tasks", "--variant=10000")
refused("--variant=17")
refused("--help", "--bogus")
refused("--version", "stray")

# Help and version: the lines the program prints, whatever they say.
help_lines = lines(subprocess.run([program, "--help"], capture_output=True, text=True).stdout)
if help_lines <= 3:
    test.fail(f"--help printed {help_lines} lines")
expect(0, help_lines, 0, "", "--help")
expect(0, 1, 0, "", "--version")

test.finish()
