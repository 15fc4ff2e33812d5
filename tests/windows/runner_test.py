#!/usr/bin/python3
"""A Windows program's run under Wine ends when its program ends, however long the programs that
Wine starts beside it live on.

    runner_test.py WINE-RUN BUILD-DIR DLL-FOLDER... -- PAUSE-PROGRAM.EXE

In a build folder of its own instead of BUILD-DIR, so that its Wine server is a fresh one, as the first of a test run
is: a program that ends after a second runs first, and while it runs another that would take a
minute starts in the same prefix and so keeps the Wine server and its services up. The first
program's run, output and exit status included, must end within LIMIT_SECONDS, with the services
still running. A program that fails having written nothing is told of in a line of the run's
own, with its status.
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time
from pathlib import Path

LIMIT_SECONDS = 30
# The second program: far longer than the limit, so that output held until it ends shows.
KEEPER_SECONDS = 90
SERVICES = ("services.exe", "winedevice.exe", "plugplay.exe", "svchost.exe", "rpcss.exe")


def services_of(prefix):
    """The Wine services running for the prefix, by name."""
    found = set()
    for entry in Path("/proc").iterdir():
        if not entry.name.isdigit():
            continue
        try:
            environment = (entry / "environ").read_bytes().split(b"\0")
            command = (entry / "cmdline").read_bytes().decode(errors="replace")
        except OSError:
            continue
        if f"WINEPREFIX={prefix}".encode() in environment:
            found.update(name for name in SERVICES if name in command.lower())
    return found


def main(arguments):
    split = arguments.index("--")
    wine_run, folders = arguments[0], arguments[2:split]
    pause = arguments[split + 1]
    scratch = Path(tempfile.mkdtemp(prefix="kvadreli-wine-run."))
    env = {name: value for name, value in os.environ.items() if not name.startswith("QT_")}
    run = [wine_run, str(scratch)] + folders + ["--"]
    keeper = None
    try:
        subprocess.run([wine_run, "--prepare", str(scratch)], check=True, env=env)
        start = time.monotonic()
        first = subprocess.Popen(run + [pause, "1"], env=env, stdout=subprocess.PIPE,
                                 stderr=subprocess.STDOUT)
        started = first.stdout.readline()
        if started.strip() != b"started":
            print(f"FAULT: the first program said {started!r}, not 'started'", file=sys.stderr)
            return 1
        keeper = subprocess.Popen(run + [pause, str(KEEPER_SECONDS)], env=env,
                                  stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        if keeper.stdout.readline().strip() != b"started":
            print("FAULT: the second program did not start", file=sys.stderr)
            return 1
        rest = first.stdout.read()  # up to the end of the first program's output
        closed = time.monotonic() - start
        status = first.wait()
        ended = time.monotonic() - start
        services = services_of(scratch / "wine" / "offscreen")
        print(f"the first program's output closed after {closed:.1f} s, its run ended after "
              f"{ended:.1f} s, with status {status}; Wine's services still running: "
              f"{', '.join(sorted(services)) or 'none'}")
        faults = []
        if rest.strip() != b"done" or status != 0:
            faults.append(f"output {rest!r} and status {status}, not 'done' and 0")
        if ended > LIMIT_SECONDS:
            faults.append(f"its run ended only after {ended:.1f} s (limit {LIMIT_SECONDS} s)")
        if not services:
            faults.append("no Wine service runs beside the second program: this test's case "
                          "did not arise")
        # A program that fails without a word: the run says so, with the program's status.
        silent = subprocess.run(run + ["cmd", "/c", "exit 3"], env=env, capture_output=True,
                                text=True)
        if silent.returncode != 3 or "ended with status 3" not in silent.stderr:
            faults.append(f"a silent failure gave status {silent.returncode} and "
                          f"{silent.stderr.strip()!r}, not 3 and a line saying so")
        for fault in faults:
            print(f"FAULT: {fault}", file=sys.stderr)
        return 1 if faults else 0
    finally:
        if keeper is not None:
            keeper.terminate()
            keeper.wait()
        prefix_env = dict(env, WINEPREFIX=str(scratch / "wine" / "offscreen"))
        subprocess.run(["wineserver", "-k"], env=prefix_env, stderr=subprocess.DEVNULL)
        subprocess.run(["wineserver", "-w"], env=prefix_env, stderr=subprocess.DEVNULL)
        shutil.rmtree(scratch, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
