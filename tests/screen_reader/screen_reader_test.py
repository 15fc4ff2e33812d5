#!/usr/bin/env python3
"""The program under a real accessibility stack, as a screen reader meets it on a Linux desktop: a
private X display, a private session bus with the AT-SPI bus on it, the program with Qt's AT-SPI
bridge switched on, and screen_reader_client.py reading and pressing through AT-SPI.

    screen_reader_test.py PATH-TO-KVADRELI
"""
import atexit
import os
import signal
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "lib"))
from checks import enter_test_environment, end_on_signals, poll, run  # noqa: E402
from xsession import XSession, end  # noqa: E402

enter_test_environment()
end_on_signals()
program = sys.argv[1]
work = tempfile.mkdtemp()
session = XSession()
started = []   # each by the PID it was started with, ended in the opposite order
bus_pid = None


def cleanup():
    # The launcher takes the accessibility bus and its registry down with it; the session bus
    # goes last.
    for process in reversed(started):
        end(process)
    if bus_pid:
        try:
            os.kill(bus_pid, signal.SIGTERM)
        except OSError:
            pass
    session.stop()
    subprocess.run(["rm", "-rf", work])


atexit.register(cleanup)
session.start(wm=None)

# A session bus of our own, so that nothing of the machine's desktop takes part.
bus = run("dbus-daemon", "--session", "--fork", "--print-address=1", "--print-pid=1",
          stderr=subprocess.DEVNULL).stdout.split()
os.environ["DBUS_SESSION_BUS_ADDRESS"], bus_pid = bus[0], int(bus[1])

# The accessibility bus, announced on the session bus; its registry starts on demand.
started.append(subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                                stdout=open(f"{work}/launcher.log", "w"),
                                stderr=subprocess.STDOUT))
poll(5, lambda: run("dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                    "/org/a11y/bus", "org.a11y.Bus.GetAddress").returncode == 0)

# On the X display; no screen reader runs to switch Qt's bridge on, so the program is told to
# have it on.
program_log = f"{work}/program.log"
started.append(subprocess.Popen(
    [program],
    env={**os.environ, "QT_QPA_PLATFORM": "xcb", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"},
    stdout=open(program_log, "w"), stderr=subprocess.STDOUT))

# The system's Python: its gi bindings are the Debian package's.
try:
    passed = subprocess.run(["/usr/bin/python3", f"{HERE}/screen_reader_client.py"],
                            timeout=60).returncode == 0
except subprocess.TimeoutExpired:
    passed = False
if not passed:
    session.report(started[-1], program_log)
    sys.exit(1)
