"""A private X session for the tests that need a real display: Xvfb on a free display number and,
unless told otherwise, a window manager on it; stopped again by their PIDs.

    from xsession import XSession, SessionError
    session = XSession()
    session.start()                               # 1280 x 800, openbox; DISPLAY is set
    session.start(wm=None)                        # no window manager
    session.start(wm="icewm", screen="1024x768")
    session.start(wm_command="path/to/wm args")   # a window manager of the caller's, as given
    ...
    session.report(pid, "program.log")            # a failure report, on standard error
    session.stop()                                # also runs at exit

start() raises SessionError when the session cannot be had; what it printed tells why.

Window managers: openbox, icewm, fluxbox, xfwm4 (with a session bus and its settings daemon of its
own, which it cannot start without), mutter and kwin (each with a session bus). Each runs with a
home, configuration, cache and runtime folder of its own under the session's folder, so that it
reads its defaults and writes nothing into the user's home; its output is in the session's
wm.log. A window manager that ends before it is ready (mutter has been seen to crash at start on a
busy machine) is started once more, and the log says so: that is no verdict on the program, which
has not started yet. One that ends a second time, or runs and never gets ready, fails the session.
"""
import atexit
import glob
import os
import shlex
import shutil
import subprocess
import sys
import tempfile

from checks import output, poll


class SessionError(Exception):
    pass


def log(message):
    print(f"xsession: {message}", file=sys.stderr, flush=True)


def process_state(pid):
    """The state letter of a process (R, S, Z...), or None once it is gone."""
    try:
        with open(f"/proc/{pid}/stat") as stat:
            return stat.read().rpartition(")")[2].split()[0]
    except (OSError, IndexError):
        return None


def is_running(process):
    """A process of ours (a Popen) that has not ended: not gone, not a zombie."""
    return process is not None and process.poll() is None and process_state(process.pid) not in (
        None, "Z")


def end(process, grace=2.0):
    """Ends a process the test started: asked to end, then made to once it has had the grace
    seconds (fluxbox can hang in its own handler of the request). Returns its exit status."""
    if process is None:
        return None
    if process.poll() is None:
        try:
            process.terminate()
            process.wait(grace)
        except subprocess.TimeoutExpired:
            process.kill()
        except OSError:
            pass
    try:
        return process.wait(5)
    except subprocess.TimeoutExpired:
        return None


def report_process(name, process):
    """One process for a failure report: running (its state, the kernel function it waits in, the
    CPU time it has used: a busy one is working, an idle one waits for something) or gone."""
    pid = process if isinstance(process, int) or process is None else process.pid
    if pid is None:
        return f"--- {name}: not running (no PID)"
    try:
        with open(f"/proc/{pid}/stat") as stat:
            fields = stat.read().rpartition(")")[2].split()
    except OSError:
        fields = []
    if not fields or fields[0] == "Z":
        return f"--- {name} (PID {pid}): ended"
    try:
        with open(f"/proc/{pid}/wchan") as wchan_file:
            wchan = wchan_file.read().strip()
    except OSError:
        wchan = ""
    # Fields 14 and 15, user and system time in clock ticks; counted after the name, which may
    # hold spaces.
    seconds = (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")
    waiting = f", waiting in {wchan}" if wchan and wchan != "0" else ""
    return f"--- {name} (PID {pid}): running, state {fields[0]}{waiting}, {seconds:.1f} s of CPU"


def tail(path, lines):
    try:
        with open(path, errors="replace") as file:
            return file.read().splitlines()[-lines:]
    except OSError:
        return []


def xprop_root(*properties):
    return output("xprop", "-root", *properties)


class XSession:
    def __init__(self):
        self.dir = None
        self.display = None
        self.wm = None           # its name, while one runs
        self.wm_process = None
        self.wm_command = None   # its environment and command line
        self.xvfb = None
        self.bus = None
        self.xfconf = None
        atexit.register(self.stop)

    # --- start and stop ---------------------------------------------------------------------

    def start(self, wm="openbox", screen="1280x800", wm_command=None):
        if wm_command:
            wm = os.path.basename(wm_command.split()[0])
        self.dir = tempfile.mkdtemp(prefix="kvadreli-x.")
        display_file = os.path.join(self.dir, "display")
        # -displayfd lets the server pick a free display and tell which one it took; -noreset
        # keeps it from resetting when its first client (the readiness check) disconnects, which
        # would throw out a window manager that is connecting just then.
        with open(display_file, "w") as display_out, \
                open(os.path.join(self.dir, "xvfb.log"), "w") as xvfb_log:
            self.xvfb = subprocess.Popen(
                ["Xvfb", "-displayfd", str(display_out.fileno()), "-screen", "0",
                 f"{screen}x24", "-nolisten", "tcp", "-noreset"],
                stdout=xvfb_log, stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL,
                pass_fds=(display_out.fileno(),))
        number = poll(5, lambda: open(display_file).read().strip().split("\n")[0])
        if not number:
            log("Xvfb did not start")
            sys.stderr.write("\n".join(tail(os.path.join(self.dir, "xvfb.log"), 100)) + "\n")
            raise SessionError("Xvfb did not start")
        self.display = f":{number}"
        os.environ["DISPLAY"] = self.display
        if not wm:
            return
        self._prepare_wm(wm, wm_command)
        for attempt in (1, 2):
            self._launch_wm()
            if self._wm_gets_ready():
                return
            if is_running(self.wm_process):
                break
            status = self.wm_process.wait()
            # A signal's number as a shell tells it: 128 and the number.
            status = 128 - status if status < 0 else status
            if attempt == 2:
                break
            log(f"{wm} ended with status {status} before it was ready; starting it once more."
                " Its output:")
            for line in tail(self.wm_log, 1000):
                sys.stderr.write(f"    {line}\n")
        log(f"{wm} did not start")
        sys.stderr.write("\n".join(tail(self.wm_log, 1000)) + "\n")
        raise SessionError(f"{wm} did not start")

    def stop(self):
        for process in (self.wm_process, self.xfconf, self.bus, self.xvfb):
            end(process)
        if self.dir:
            shutil.rmtree(self.dir, ignore_errors=True)
        if os.environ.get("DISPLAY") == self.display and self.display:
            del os.environ["DISPLAY"]
        self.dir = self.display = self.wm = self.wm_process = self.wm_command = None
        self.xvfb = self.bus = self.xfconf = None

    @property
    def wm_log(self):
        return os.path.join(self.dir, "wm.log")

    @property
    def bus_address(self):
        return f"unix:path={self.dir}/bus"

    # --- the window manager -----------------------------------------------------------------

    def wm_is_ready(self):
        """The window manager runs and has claimed the root window."""
        return is_running(self.wm_process) and "window id" in xprop_root(
            "_NET_SUPPORTING_WM_CHECK")

    def _wm_gets_ready(self):
        """The window manager is up once it has claimed the root window and frames a new window."""
        def claimed():
            if not is_running(self.wm_process):
                return "ended"
            return "window id" in xprop_root("_NET_SUPPORTING_WM_CHECK")
        if poll(5, claimed) is not True:
            return False
        return is_running(self.wm_process) and self.wm_frames_a_window() and is_running(
            self.wm_process)

    def wm_frames_a_window(self):
        """A window manager claims the root window before it has finished starting, and a map
        request that comes in meanwhile can stay unanswered for good (openbox: seen within the
        first few hundred milliseconds). It is ready for the program once a window mapped now is
        framed by it: a probe window, mapped afresh each second until one is framed, and gone
        again before this returns."""
        def probes():
            return output("xdotool", "search", "--classname", "kvadreli-wm-probe").split()
        for _ in range(10):
            probe = subprocess.Popen(["xmessage", "-name", "kvadreli-wm-probe", "-geometry",
                                      "+0+0", "probe"], stdout=subprocess.DEVNULL,
                                     stderr=subprocess.DEVNULL)
            framed = poll(1, lambda: any("window state" in output("xprop", "-id", window,
                                                                   "WM_STATE")
                                         for window in probes()))
            end(probe)
            # Gone from the display too, so that no test meets it.
            poll(5, lambda: not probes())
            if framed:
                return True
        log(f"{self.wm} framed none of 10 new windows, each given 1 s")
        return False

    def _prepare_wm(self, name, command):
        """The window manager's home, folders, helpers (a session bus, a settings daemon) and
        command line, once per session."""
        home = os.path.join(self.dir, "home")
        for folder in (".config", ".cache", ".local/share"):
            os.makedirs(os.path.join(home, folder))
        os.mkdir(os.path.join(self.dir, "runtime"), 0o700)
        self.wm = name
        env = dict(HOME=home, XDG_CONFIG_HOME=f"{home}/.config", XDG_CACHE_HOME=f"{home}/.cache",
                   XDG_DATA_HOME=f"{home}/.local/share",
                   XDG_RUNTIME_DIR=os.path.join(self.dir, "runtime"))
        if command:
            argv = shlex.split(command)
        elif name == "openbox":
            argv = ["openbox", "--sm-disable"]
        elif name == "icewm":
            argv = ["icewm"]
        elif name == "fluxbox":
            # No wallpaper: its style's would be set by a helper that pops up a message when it
            # fails, and lingers.
            os.makedirs(f"{home}/.fluxbox")
            with open(f"{home}/.fluxbox/overlay", "w") as overlay:
                overlay.write("background: none\n")
            with open(f"{home}/.fluxbox/init", "w") as init:
                init.write("session.configVersion: 13\nsession.keyFile: /etc/X11/fluxbox/keys\n"
                           f"session.styleOverlay: {home}/.fluxbox/overlay\n")
            argv = ["fluxbox"]
        elif name == "xfwm4":
            self._start_xfconf()
            env["DBUS_SESSION_BUS_ADDRESS"] = self.bus_address
            # Without compositing: nothing on Xvfb to gain from it, and it costs time.
            argv = ["xfwm4", "--compositor=off"]
        elif name == "mutter":
            # GNOME's window manager, as an X11 one; it needs a session bus.
            self.start_bus()
            env["DBUS_SESSION_BUS_ADDRESS"] = self.bus_address
            argv = ["mutter", "--x11", "--sm-disable", "--replace"]
        elif name == "kwin":
            # KDE Plasma's window manager, as an X11 one (kwin_x11); it needs a session bus. No
            # compositing: nothing on Xvfb to gain from it, and no OpenGL to probe for it.
            self.start_bus()
            env.update(DBUS_SESSION_BUS_ADDRESS=self.bus_address, KWIN_COMPOSE="N",
                       QT_QPA_PLATFORM="xcb")
            argv = ["kwin_x11", "--replace"]
        else:
            log(f"no window manager '{name}'")
            raise SessionError(f"no window manager '{name}'")
        self.wm_command = (env, argv)

    def _launch_wm(self):
        env, argv = self.wm_command
        with open(self.wm_log, "w") as wm_log:
            self.wm_process = subprocess.Popen(argv, env={**os.environ, **env}, stdout=wm_log,
                                               stderr=subprocess.STDOUT,
                                               stdin=subprocess.DEVNULL)

    def start_bus(self):
        """A session bus on a socket of the session's own."""
        with open(os.path.join(self.dir, "bus.log"), "w") as bus_log:
            self.bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork",
                                         f"--address={self.bus_address}"],
                                        stdout=bus_log, stderr=subprocess.STDOUT)
        if not poll(5, lambda: os.path.exists(os.path.join(self.dir, "bus"))):
            log("the session bus did not start")
            raise SessionError("no session bus")

    def _start_xfconf(self):
        """A session bus, and xfwm4's settings daemon on it, started here rather than by the bus
        so that it is known by its PID."""
        daemons = sorted(glob.glob("/usr/lib/*/xfce4/xfconf/xfconfd"))
        if not daemons or not os.access(daemons[0], os.X_OK):
            log("no xfconfd (package xfconf)")
            raise SessionError("no xfconfd")
        self.start_bus()
        home = os.path.join(self.dir, "home")
        env = {**os.environ, "HOME": home, "XDG_CONFIG_HOME": f"{home}/.config",
               "DBUS_SESSION_BUS_ADDRESS": self.bus_address}
        with open(os.path.join(self.dir, "xfconfd.log"), "w") as xfconf_log:
            self.xfconf = subprocess.Popen([daemons[0]], env=env, stdout=xfconf_log,
                                           stderr=subprocess.STDOUT)
        # Ready once it owns its name on the bus.
        if not poll(5, lambda: "boolean true" in output(
                "dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
                "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner",
                "string:org.xfce.Xfconf", env=env)):
            log("xfconfd did not start")
            sys.stderr.write("\n".join(tail(os.path.join(self.dir, "xfconfd.log"), 100)) + "\n")
            raise SessionError("no xfconfd")

    # --- the failure report ------------------------------------------------------------------

    def report(self, process, log_file, name="the program"):
        """For a failure report, on standard error: what is needed to tell why without running
        the test again. The program's process (running or not, and where it waits) and the tail
        of its output; the window manager's process and output; each window of the program as
        the X server and the window manager have it (mapped or not, WM_STATE, _NET_WM_STATE,
        frame, size hints); the active window and the window manager's client list; the X
        server's output if it printed any."""
        lines = [report_process(name, process)]
        program_output = tail(log_file, 60) if log_file else []
        if program_output:
            lines += [f"--- {name}'s output (the last 60 lines):", *program_output]
        else:
            lines.append(f"--- {name} printed nothing")
        if self.wm:
            lines.append(report_process(self.wm, self.wm_process))
            wm_output = tail(self.wm_log, 40)
            if wm_output:
                lines += [f"--- {self.wm}'s output (the last 40 lines):", *wm_output]
            else:
                lines.append(f"--- {self.wm} printed nothing")
        display = os.environ.get("DISPLAY")
        if display and output("xwininfo", "-root"):
            lines.append(f"--- {name}'s windows on {display}:")
            pid = process if isinstance(process, int) or process is None else process.pid
            if isinstance(process, subprocess.Popen) and process.poll() is not None:
                pid = None
            for window in (output("xdotool", "search", "--pid", str(pid)).split() if pid else []):
                info = output("xwininfo", "-id", window, stderr=subprocess.STDOUT)
                keys = ("xwininfo:", "Map State", "Absolute", "Width", "Height", "Override")
                lines.append(" ".join(" ".join(line.split()) for line in info.splitlines()
                                      if any(key in line for key in keys)))
                props = output("xprop", "-id", window, "WM_STATE", "_NET_WM_STATE",
                               "_NET_FRAME_EXTENTS", "WM_NORMAL_HINTS", "_NET_WM_WINDOW_TYPE",
                               "WM_TRANSIENT_FOR", stderr=subprocess.STDOUT)
                lines += [f"    {line}" for line in props.splitlines()]
            root = output("xprop", "-root", "_NET_ACTIVE_WINDOW", "_NET_CLIENT_LIST",
                          "_NET_SUPPORTING_WM_CHECK", stderr=subprocess.STDOUT)
            lines += [f"    root: {line}" for line in root.splitlines()]
        else:
            lines.append(f"--- the X server on {display or 'no display'} does not answer")
        if self.dir:
            xvfb_output = tail(os.path.join(self.dir, "xvfb.log"), 20)
            if xvfb_output:
                lines += ["--- Xvfb's output (the last 20 lines):", *xvfb_output]
        sys.stdout.flush()
        sys.stderr.write("\n".join(lines) + "\n")
        sys.stderr.flush()
