#!/usr/bin/env python3
"""The program with the real screen reader: Orca from the system, speaking through
speech-dispatcher and espeak-ng into a null audio device, on a private X display with a window
manager, a private session bus and a private AT-SPI bus. orca_game.py plays by keyboard alone
(xdotool) and checks each step against what Orca's debug log says it sent to speech.

    orca_test.py PATH-TO-KVADRELI                 # plays the game table of orca_game.py
    orca_test.py PATH-TO-KVADRELI --keys K1 K2..  # presses the keys, prints what Orca says
    orca_test.py PATH-TO-KVADRELI --program-arg --switch=5 --game switch
                                                  # the program started with its options given
                                                  # (each after --program-arg), and the game for
                                                  # one switch
    KVADRELI_ORCA_KEEP=DIR orca_test.py ...       # keeps the logs in DIR (Orca's, the program's)

Everything it starts, it stops by PID, including what the buses start on demand (the AT-SPI
registry); everything it writes lives in one temporary directory. It inherits no environment
beyond the keep directory: it restarts itself with a clean one.
"""
import atexit
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
if os.environ.get("KVADRELI_ORCA_CLEAN") != "1":
    env = {"KVADRELI_ORCA_CLEAN": "1",
           "KVADRELI_ORCA_KEEP": os.environ.get("KVADRELI_ORCA_KEEP", ""),
           "PATH": "/usr/local/bin:/usr/bin:/bin:/usr/sbin:/sbin"}
    os.execve(sys.executable, [sys.executable, *sys.argv], env)

sys.path.insert(0, os.path.join(HERE, "..", "lib"))
from checks import end_on_signals, output, poll  # noqa: E402
from xsession import XSession, report_process, tail  # noqa: E402

end_on_signals()
program = os.path.realpath(sys.argv[1])
arguments = sys.argv[2:]
program_args = []
while arguments[:1] == ["--program-arg"]:
    program_args.append(arguments[1])
    arguments = arguments[2:]

work = tempfile.mkdtemp(prefix="kvadreli-orca.", dir=os.environ.get("TMPDIR", "/tmp"))
for folder in ("home", "config", "data", "cache", "state", "run", "orca-prefs", "speechd/modules",
               "logs"):
    os.makedirs(f"{work}/{folder}")
os.chmod(f"{work}/run", 0o700)
os.environ.update(HOME=f"{work}/home", XDG_CONFIG_HOME=f"{work}/config",
                  XDG_DATA_HOME=f"{work}/data", XDG_CACHE_HOME=f"{work}/cache",
                  XDG_STATE_HOME=f"{work}/state", XDG_RUNTIME_DIR=f"{work}/run",
                  XDG_DATA_DIRS="/usr/local/share:/usr/share", XDG_CONFIG_DIRS="/etc/xdg",
                  # Orca's own words (role names, "Screen reader on.") in English; the program's
                  # are its own.
                  LANG="C.UTF-8",
                  # No dconf, gvfs or desktop portal for the toolkit Orca is written with.
                  GSETTINGS_BACKEND="memory", GIO_USE_VFS="local", GTK_USE_PORTAL="0",
                  QT_QPA_PLATFORM="xcb",
                  # Orca talks to our speech-dispatcher only; were it gone, Orca would not start
                  # another.
                  SPEECHD_ADDRESS=f"unix_socket:{work}/run/speechd.sock", SPEECHD_CMD="/bin/false")
# libao, the speech-dispatcher's audio output here, plays into its built-in null device.
with open(f"{work}/home/.libao", "w") as libao:
    libao.write("default_driver=null\nquiet\n")

logs = f"{work}/logs"
orca_log = f"{logs}/orca.log"
processes = {}   # by role, each known by its PID
bus_pid = None
a11y_address = ""


def stop(pid, grace=5):
    """Ends a process by its PID: asked, then made to once it has had the grace seconds."""
    if not pid:
        return
    try:
        os.kill(pid, signal.SIGTERM)
    except OSError:
        return
    if not poll(grace, lambda: not alive(pid)):
        try:
            os.kill(pid, signal.SIGKILL)
        except OSError:
            pass
    for process in processes.values():
        if process.pid == pid:
            process.wait()


def alive(pid):
    for process in processes.values():
        if process.pid == pid:
            return process.poll() is None
    try:
        with open(f"/proc/{pid}/stat") as stat:
            return stat.read().rpartition(")")[2].split()[0] != "Z"
    except OSError:
        return False


def bus_call(address, *call):
    return output("dbus-send", f"--bus={address}", "--print-reply", "--dest=org.freedesktop.DBus",
                  "/", *call)


def bus_clients(address):
    """The PIDs of a bus's clients other than the bus itself: after our own processes are gone,
    these are the services the bus started on demand (the AT-SPI registry, for one)."""
    def pid_of(name):
        found = re.search(r"uint32 (\d+)", bus_call(
            address, "org.freedesktop.DBus.GetConnectionUnixProcessID", f"string:{name}"))
        return int(found.group(1)) if found else None
    self_pid = pid_of("org.freedesktop.DBus")
    names = re.findall(r'string "([^"]*)"', bus_call(address, "org.freedesktop.DBus.ListNames"))
    pids = {pid_of(name) for name in names}
    return sorted(p for p in pids if p and p not in (self_pid, os.getpid()))


def cleanup():
    stop(processes["program"].pid if "program" in processes else None)
    stop(processes["orca"].pid if "orca" in processes else None)
    own = {processes[r].pid for r in ("speechd", "launcher") if r in processes}
    for address in (a11y_address, os.environ.get("DBUS_SESSION_BUS_ADDRESS", "")):
        if address:
            for pid in bus_clients(address):
                if pid not in own:
                    stop(pid, 2)
    for role in ("speechd", "launcher"):
        if role in processes:
            stop(processes[role].pid)
    stop(bus_pid)
    session.stop()
    keep = os.environ.get("KVADRELI_ORCA_KEEP")
    if keep:
        shutil.copytree(logs, keep, dirs_exist_ok=True)
    shutil.rmtree(work, ignore_errors=True)


def wait_for(what, seconds, condition):
    if poll(seconds, condition):
        return True
    print(f"orca_test: timed out waiting for {what}", file=sys.stderr)
    sys.exit(1)


session = XSession()
session.start()
atexit.register(cleanup)

# A session bus of our own, so that nothing of the machine's desktop takes part.
bus = subprocess.run(["dbus-daemon", "--session", "--fork", "--print-address=1", "--print-pid=1"],
                     stdout=subprocess.PIPE, text=True).stdout.split()
os.environ["DBUS_SESSION_BUS_ADDRESS"], bus_pid = bus[0], int(bus[1])


def start(role, command, log, **options):
    processes[role] = subprocess.Popen(command, stdout=open(log, "w"), stderr=subprocess.STDOUT,
                                       stdin=subprocess.DEVNULL, **options)


# The accessibility bus, announced on the session bus; the registry starts on it on demand.
start("launcher", ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
      f"{logs}/at-spi-bus-launcher.log")


def a11y_get():
    return output("dbus-send", "--session", "--print-reply=literal", "--dest=org.a11y.Bus",
                  "/org/a11y/bus", "org.a11y.Bus.GetAddress").strip()


wait_for("the accessibility bus", 10, a11y_get)
a11y_address = a11y_get().replace(" ", "")
# What a desktop does when the pupil turns the screen reader on; Orca itself sets IsEnabled.
output("dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
       "org.freedesktop.DBus.Properties.Set", "string:org.a11y.Status",
       "string:ScreenReaderEnabled", "variant:boolean:true")

# speech-dispatcher with espeak-ng, its configuration and socket ours alone.
with open(f"{work}/speechd/speechd.conf", "w") as conf:
    conf.write(f'LogLevel 2\nLogDir "{logs}"\nAudioOutputMethod "libao"\n'
               'AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"\nDefaultModule espeak-ng\n')
open(f"{work}/speechd/modules/espeak-ng.conf", "w").close()
start("speechd", ["speech-dispatcher", "--run-single", "--timeout", "0", "--config-dir",
                  f"{work}/speechd", "--communication-method", "unix_socket", "--socket-path",
                  f"{work}/run/speechd.sock", "--pid-file", f"{work}/speechd.pid"],
      f"{logs}/speech-dispatcher.out")
wait_for("speech-dispatcher", 10, lambda: os.path.exists(f"{work}/run/speechd.sock"))

# Orca, its preferences empty (its defaults: desktop keyboard layout, key echo on).
start("orca", ["/usr/bin/python3", "-B", f"{HERE}/orca_launcher.py", f"{work}/orca-prefs",
               orca_log], f"{logs}/orca.out")
wait_for("Orca to start speaking", 20,
         lambda: "SPEECH OUTPUT: 'Screen reader on.'" in open(orca_log, errors="replace").read()
         if os.path.exists(orca_log) else False)

start("program", [program, *program_args], f"{logs}/program.log")

status = subprocess.run(["/usr/bin/python3", "-B", f"{HERE}/orca_game.py", "--log", orca_log,
                         "--pid", str(processes["program"].pid), *arguments]).returncode
if status != 0:
    session.report(processes["program"], f"{logs}/program.log")
    print(report_process("Orca", processes["orca"]), file=sys.stderr)
    print("--- Orca's output (the last 20 lines):", file=sys.stderr)
    sys.stderr.write("\n".join(tail(f"{logs}/orca.out", 20)) + "\n")
sys.exit(status)
