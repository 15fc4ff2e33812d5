#!/usr/bin/env python3
"""The session helper's window manager: one that ends before it is ready (as the system's mutter
was seen to crash at start) is started once more, the log saying so, and the session goes on; one
that ends every time fails the session after that second start, without a third.

    xsession_test.py
"""
import contextlib
import io
import os
import shutil
import tempfile

from checks import Checks, enter_test_environment
from xsession import SessionError, XSession, is_running

enter_test_environment()
test = Checks()

# A stand-in window manager that crashes on its first CRASHES starts and then is openbox; it counts
# its starts in a file beside it.
folder = tempfile.mkdtemp()
test.on_exit(lambda: shutil.rmtree(folder, ignore_errors=True))
stand_in = os.path.join(folder, "crashing-wm")
with open(stand_in, "w") as script:
    script.write("""#!/usr/bin/env bash
starts=$(($(cat "$0.starts" 2>/dev/null || echo 0) + 1))
echo "$starts" >"$0.starts"
if ((starts <= $1)); then
    echo "stand-in: crashing at start $starts"
    kill -SEGV $$
fi
exec openbox --sm-disable
""")
os.chmod(stand_in, 0o755)


def starts():
    try:
        return int(open(f"{stand_in}.starts").read())
    except OSError:
        return 0


def expect_two_starts():
    test.that("started twice", starts() == 2, f"started {starts()} times, expected 2")


def start_session(crashes):
    """The session's start with the stand-in: whether it started, and what it logged."""
    session = XSession()
    log = io.StringIO()
    with contextlib.redirect_stderr(log):
        try:
            session.start(wm_command=f"{stand_in} {crashes}")
            started = True
        except SessionError:
            started = False
    return session, started, log.getvalue()


# Crashes once: started again, and the session runs.
session, started, log = start_session(1)
if started:
    test.ok("a window manager that crashed once: the session started")
    test.that("the window manager started again runs and frames windows",
              is_running(session.wm_process) and session.wm_frames_a_window(),
              "the window manager started again does not run")
else:
    test.fail(f"a window manager that crashed once: no session; {log}")
expect_two_starts()
test.that("the log says that it ended, how, and that it was started again",
          "crashing-wm ended with status 139 before it was ready; starting it once more" in log
          and "stand-in: crashing at start 1" in log,
          f"the log does not tell of the crash and the new start: {log}")
session.stop()

# Crashes every time: no session, after two starts.
os.remove(f"{stand_in}.starts")
session, started, log = start_session(10)
test.that("a window manager that always crashes: no session", not started,
          "a window manager that always crashes: the session started")
expect_two_starts()
test.that("the log says it did not start", "did not start" in log,
          f"the log does not say that it did not start: {log}")
session.stop()

test.finish()
