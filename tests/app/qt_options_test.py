#!/usr/bin/env python3
"""Qt's own command-line options reach Qt: the program started with -platform offscreen (no display
needed) and -style fusion runs, neither refusing them nor failing on the platform they choose,
until it is stopped. A refusal or a crash ends it at once; it is given 3 s.

    qt_options_test.py path/to/kvadreli
"""
import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "lib"))
from checks import Checks, enter_test_environment  # noqa: E402

enter_test_environment()
test = Checks()
program = sys.argv[1]
scratch = tempfile.mkdtemp()
test.on_exit(lambda: shutil.rmtree(scratch, ignore_errors=True))
os.mkdir(f"{scratch}/runtime", 0o700)
env = {k: v for k, v in os.environ.items()
       if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
env["XDG_RUNTIME_DIR"] = f"{scratch}/runtime"
for arguments in ("-platform offscreen -style fusion",
                  "--platform offscreen -style=fusion --switch=2"):
    process = subprocess.Popen([program, *arguments.split()], env=env, stdout=subprocess.PIPE,
                               stderr=subprocess.STDOUT, text=True)
    try:
        out, _ = process.communicate(timeout=3)
        test.fail(f"kvadreli {arguments} ended with status {process.returncode}:\n{out}")
    except subprocess.TimeoutExpired:
        process.terminate()
        process.communicate()
        test.ok(f"kvadreli {arguments} runs")

test.finish()
