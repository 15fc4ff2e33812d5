"""The built program in a real X session, driven and read from outside as a pupil's desktop does:
a private Xvfb with a window manager (openbox unless told otherwise), xdotool for the mouse and
keyboard, xprop and the X server for what the program tells the window manager, and screenshots
for what the screen shows. A test is a script:

    #!/usr/bin/env python3
    # A match, as the screen shows it.
    import sys
    from real_window import RealWindowTest, layout, ANSWER_COLOUR

    test = RealWindowTest()               # first: the test runs again in a clean environment
    # Optional, before start(): test.wm = "icewm"; test.screen = "1024x768"
    # test.program_env = {"QT_SCALE_FACTOR": "1.25", "LANG": None}  (None: unset for the program)
    # test.program_args = ["--keyboard"]; test.slow_wm = 1 (the window manager frames the window
    # only a second after the program has shown it); test.before_program = a function run once
    # the session is up, before the program; test.patience = 20 (seconds)
    test.start(sys.argv[1])               # session, program, its window found, managed, painted
    start = test.shot()                   # the screen, once; read any number of pixels from it
    task_colour = start.cell_fill(0, 0)
    test.click_cell(0, 0, 20, 15)         # client-area coordinates, as the window lays itself out
    test.click_cell(3, 4, 80, 50)
    matched = test.wait_for_shot(lambda shot: shot.cell_fill(0, 0) == ANSWER_COLOUR)
    test.eq("the task takes the answers' colour", matched.cell_fill(0, 0), ANSWER_COLOUR)
    test.finish()                         # exit status 0 if every check held

Every place comes from the layout the build wrote (window_layout.py: layout.cell(row, column),
layout.help_button, ...); no test writes a layout number again.

A Windows build (a program whose name ends in .exe: a path on this machine, or a Windows path in a
prefix that before_program has installed it into) runs under Wine, in a fresh prefix of the
test's own (test.wine, a WinePrefix), made once the X session is up; the same checks then hold for
it.

Every check reports "ok:" or "FAIL:" and the test goes on, so that one run shows all that is
wrong; abort() is for the cases where going on makes no sense. A failure ends with a report of
the program's and the window manager's processes and output and the program's windows as the X
server has them. Everything started here is ended again by its PID when the test exits, however
it exits. With RW_DEBUG=1 in the environment a failure report adds the server's whole window tree
and the X server's output.
"""
import hashlib
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "lib"))

import checks  # noqa: E402
from checks import Checks, SKIPPED, output, poll  # noqa: E402
from window_layout import Rect, layout  # noqa: E402,F401
from wine_prefix import WINDOWS_RUN, WinePrefix, WinePrefixError  # noqa: E402
from x11_screen import grab_screen, window_geometry  # noqa: E402
from xsession import SessionError, XSession, end, is_running, report_process, tail  # noqa: E402

# The answers' colour at start: the fixed inactive-title-bar blue-grey of a desktop without one.
ANSWER_COLOUR = "#BFCDDB"
WRONG_COLOUR = "#FF0000"
WHITE = "#FFFFFF"
BLACK = "#000000"
# A cell's outline, drawn inside its rectangle: what its own colour fills lies within.
CELL_OUTLINE = 3

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE_DIR = os.path.normpath(os.path.join(HERE, "..", "..", ".."))


def colour(value):
    return f"#{value:06X}"


class Shot:
    """The screen at one moment, read in the client area of the window as it stood then."""

    def __init__(self, screen, x, y, width, height):
        self.screen = screen
        self.x, self.y, self.width, self.height = x, y, width, height

    def pixel(self, x, y):
        return colour(self.screen.pixel(self.x + x, self.y + y))

    def pixels(self, *points):
        """The colours (#RRGGBB) of the points (x, y) of the client area."""
        return [self.pixel(x, y) for x, y in points]

    def _clipped(self, rect):
        x, y = max(0, rect[0]), max(0, rect[1])
        right = min(self.width, rect[0] + rect[2])
        bottom = min(self.height, rect[1] + rect[3])
        return x, y, max(0, right - x), max(0, bottom - y)

    def _rows(self, rect, left_out):
        """Each row of the rectangle as runs of raw pixels, the left-out rectangles cut out."""
        x, y, width, height = self._clipped(rect)
        holes = [self._clipped(r) for r in left_out]
        for row in range(y, y + height):
            runs = [(x, x + width)]
            for hx, hy, hw, hh in holes:
                if hy <= row < hy + hh:
                    runs = [piece for start, stop in runs
                            for piece in ((start, min(stop, hx)), (max(start, hx + hw), stop))
                            if piece[0] < piece[1]]
            yield row, runs

    def colours(self, rect, *left_out):
        """The distinct colours (#RRGGBB, sorted) in a rectangle, leaving out the other
        rectangles given."""
        values = set()
        for row, runs in self._rows(rect, left_out):
            for start, stop in runs:
                values.update(self.screen.row(self.x + start, self.y + row, stop - start))
        return sorted({colour(self.screen.rgb(v)) for v in values})

    def signature(self, rect, *left_out):
        """A digest of the pixels in a rectangle, the other rectangles given blacked out, so that
        two shots can be compared outside the parts that change."""
        digest = hashlib.sha1()
        x, _, width, _ = self._clipped(rect)
        for row, runs in self._rows(rect, left_out):
            line = bytearray(width * 4)
            for start, stop in runs:
                line[(start - x) * 4:(stop - x) * 4] = self.screen.row(
                    self.x + start, self.y + row, stop - start).tobytes()
            digest.update(line)
        return digest.hexdigest()

    # --- the board and the controls, as the layout has them --------------------------------

    def cell_fill(self, row, column):
        """A cell's fill, read in its lower right, clear of its text and its focus ring."""
        cell = layout.cell(row, column).rect
        return self.pixel(cell.x + cell.width - 10, cell.y + cell.height - 15)

    @staticmethod
    def ring_points(row, column):
        """The keyboard focus ring of a cell: a line at least two pixels wide inside its outline,
        on each of its four sides, in a colour other than the cell's fill. Sampled at a quarter of
        each side, clear of the cell's text: first the fill, then the two pixels of the ring on
        each side."""
        x, y, w, h = layout.cell(row, column).rect
        across, down = x + w // 4, y + h // 4
        inside = CELL_OUTLINE + 1
        return [(across, down),
                (x + inside, down), (x + inside + 1, down),
                (x + w - 1 - inside, down), (x + w - 2 - inside, down),
                (across, y + inside), (across, y + inside + 1),
                (across, y + h - 1 - inside), (across, y + h - 2 - inside)]

    def ringed_cells(self):
        """The cells that show the focus ring, as "row,column" separated by spaces."""
        ringed = []
        for cell in layout.cells:
            fill, *ring = self.pixels(*self.ring_points(cell.row, cell.column))
            if all(point != fill for point in ring):
                ringed.append(f"{cell.row},{cell.column}")
        return " ".join(ringed)

    def chosen_mark(self, row, column):
        """The chosen task's mark: a solid corner at the cell's top left, in the text's colour
        (black on this desktop), where an unmarked cell shows its fill. "marked" or not."""
        x, y, _, _ = layout.cell(row, column).rect
        corner = self.pixels((x + 3, y + 3), (x + 14, y + 3), (x + 3, y + 14), (x + 10, y + 10))
        return "marked" if corner == [BLACK] * 4 else "not marked: " + " ".join(corner)

    def marked_cells(self):
        return " ".join(f"{c.row},{c.column}" for c in layout.cells
                        if self.chosen_mark(c.row, c.column) == "marked")

    def button_ring(self, button):
        """A push button's ring: its two outermost pixels, at a quarter of each side clear of the
        caption, in the text's colour (black on this desktop), and the white frame just outside
        them. "ringed" or not."""
        x, y, w, h = button
        across, along = y + h // 4, x + 8
        seen = self.pixels((x - 1, across), (x, across), (x + 1, across),
                           (x + w, across), (x + w - 1, across), (x + w - 2, across),
                           (along, y - 1), (along, y), (along, y + 1),
                           (along, y + h), (along, y + h - 1), (along, y + h - 2))
        side = [WHITE, BLACK, BLACK]
        return "ringed" if seen == side * 4 else "not ringed: " + " ".join(seen)

    def counter(self, which):
        """What a counter shows ("matches" or "misses"), as a digest of its panel: the two panels
        are alike, so that both show the same digest exactly when they show the same number."""
        return self.signature(layout.done_panel if which == "matches" else layout.error_panel)


class RealWindowTest(Checks):
    def __init__(self):
        checks.enter_test_environment()
        super().__init__()
        self.wm = "openbox"
        self.screen = "1280x800"
        self.program_env = {}
        self.program_args = []
        self.slow_wm = None
        self.before_program = None
        # How long to wait for something that should happen at once, before calling it a
        # failure. Only a failing or very slow run waits that long; machines running many tests at
        # once can be very slow.
        self.patience = 20
        self.program = None
        self.process = None     # the program, while it runs
        self.status = None      # its exit status, once wait_exit() has seen it end
        self.window = None      # its client window (decimal id, as xdotool prints it)
        self.x = self.y = self.width = self.height = 0   # read_geometry() refreshes them
        self.dir = None         # the program's output, and what a test keeps
        self.session = XSession()
        self.wine = None
        self.others = []        # helper clients a test started (spawn)
        self._last_signature = None
        self.settled = None     # the last shot of start(), in which the window had settled
        self.on_failure(self._report)
        self.on_exit(self._cleanup)

    # --- the session and the program ---------------------------------------------------------

    def require_tools(self):
        wm_command = self.wm
        if self.wm == "kwin":
            wm_command = "kwin_x11"
            # KWin comes with KDE's frameworks: a test group may leave it out where they are not
            # wanted, and then its tests are skipped (scripts/install-deps test installs it).
            if not shutil.which("kwin_x11"):
                print("SKIP: no kwin_x11 (package kwin-x11)", file=sys.stderr)
                sys.exit(SKIPPED)
        missing = checks.missing_tools("Xvfb", wm_command, "xdotool", "xprop", "xwininfo",
                                       "xmessage", "wmctrl")
        if missing:
            print(f"FAIL: missing {' '.join(missing)}; scripts/install-deps test installs them",
                  file=sys.stderr)
            sys.exit(1)

    def start_session(self):
        """An X session with the window manager running and ready, on a new server if it could
        not start."""
        for attempt in (1, 2, 3):
            try:
                self.session.start(wm=self.wm, screen=self.screen)
            except SessionError:
                print("FAIL: no X session", file=sys.stderr)
                sys.exit(1)
            # The window manager claims the screen early in its start-up; the program must not
            # show before that, or it would be taken over where it already stands.
            if poll(self.patience, self.session.wm_is_ready):
                return
            print(f"note: {self.wm} did not start on {self.session.display} (attempt {attempt}):",
                  file=sys.stderr)
            sys.stderr.write("\n".join(tail(self.session.wm_log, 1000)) + "\n")
            self.session.stop()
        print(f"FAIL: {self.wm} did not start", file=sys.stderr)
        sys.exit(1)

    @property
    def windows(self):
        return str(self.program).endswith(".exe")

    def start(self, program):
        self.program = program
        if not self.windows and not os.access(program, os.X_OK):
            print(f"FAIL: no program at '{program}'", file=sys.stderr)
            sys.exit(1)
        self.require_tools()
        self.start_session()
        self.dir = tempfile.mkdtemp(prefix="kvadreli-rw.")
        os.mkdir(os.path.join(self.dir, "runtime"), 0o700)
        if self.windows:
            self.wine = WinePrefix()
            try:
                self.wine.make()
            except WinePrefixError:
                self.abort("no Wine prefix")
        if self.before_program:
            self.before_program()
        if self.slow_wm:
            self.session.wm_process.send_signal(signal.SIGSTOP)
        # The program draws in the X session, at its own pixel sizes, in its own style, and with
        # no assistive technology (no session bus to find one on): a screen reader would change
        # its keyboard behaviour. A Windows program takes the X session through Wine, which
        # starts it as this process (so its window is found by the process as any other's).
        env = dict(os.environ)
        for name in ("QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI",
                     "QT_STYLE_OVERRIDE", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "QT_QPA_PLATFORM"):
            env.pop(name, None)
        env.update(DBUS_SESSION_BUS_ADDRESS=f"unix:path={self.dir}/no-bus",
                   XDG_RUNTIME_DIR=os.path.join(self.dir, "runtime"))
        launch = [self.program]
        if self.windows:
            if not os.path.isfile(WinePrefix.unix_path(self.program)):
                self.abort(f"no program at '{self.program}' in the Wine prefix")
            launch = [*WINDOWS_RUN, self.program]
        else:
            env["QT_QPA_PLATFORM"] = "xcb"
        for name, value in self.program_env.items():
            if value is None:
                env.pop(name, None)
            else:
                env[name] = value
        with open(self.program_log, "w") as log:
            self.process = subprocess.Popen([*launch, *self.program_args], env=env, stdout=log,
                                            stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL)
        if self.slow_wm:
            self._hold_wm_until_the_window_is_made()
        # The window shows once the window manager has framed it: late when it is slow to start.
        if not poll(self.patience, self._find_window):
            self.abort(f"the program showed no window within {self.patience} s")
        if not poll(self.patience, self.is_managed):
            self.abort(f"{self.wm} did not frame the window within {self.patience} s")
        if not self.read_geometry():
            self.abort("the window has no geometry")
        if not poll(self.patience, self._is_painted):
            self.abort(f"the window was not painted within {self.patience} s")

    @property
    def program_log(self):
        return os.path.join(self.dir, "program.log")

    def _hold_wm_until_the_window_is_made(self):
        """A window manager that is slow to take a new window (a loaded school machine, a
        desktop's shell starting up): it stands still from before the program starts until a
        while after the program has made its window and asked for it to be shown, so that the
        program meets the window system's first reports without a frame around its window, and
        only then frames it."""
        if not poll(self.patience, lambda: self.is_running() and output(
                "xdotool", "search", "--pid", str(self.process.pid)).strip()):
            print("note: the program made no window", file=sys.stderr)
        time.sleep(float(self.slow_wm))
        self.session.wm_process.send_signal(signal.SIGCONT)

    def _find_window(self):
        if not self.is_running():
            self.status = self.process.wait()
            self.process = None
            # A Windows program whose DLL is missing: Wine's loader names it.
            missing = sorted(set(re.findall(r"err:module:import_dll Library (\S+) ",
                                            "\n".join(tail(self.program_log, 100000)))))
            if missing:
                self.fail(f"Windows could not load {' '.join(missing)} (missing, or a DLL it "
                          "needs is)")
            self.abort(f"the program ended with status {self.status} before it showed a window")
        windows = output("xdotool", "search", "--onlyvisible", "--pid",
                         str(self.process.pid)).split()
        self.window = windows[0] if windows else None
        return self.window

    def is_managed(self):
        """The window manager has taken the window once it has put its frame around it."""
        return " = " in output("xprop", "-id", self.window, "_NET_FRAME_EXTENTS")

    def read_geometry(self):
        geometry = window_geometry(self.window)
        if not geometry:
            return False
        self.x, self.y, self.width, self.height, _ = geometry
        return True

    def _is_painted(self):
        """Painted and settled: the client area shows more than a plain fill, the same in two
        shots running, and the window stands in the same place for both. The place is read afresh
        for every shot: a program may move its window once the window manager has framed it, and
        a shot of where the window no longer is shows whatever lies there, such as a task bar's
        clock and load meters, which never settle."""
        shot = self.shot()
        if not shot:
            return False
        client = Rect(0, 0, self.width, self.height)
        signature = (self.width, self.height, self.x, self.y, shot.signature(client))
        self.settled = shot
        if len(shot.colours(client)) > 2 and signature == self._last_signature:
            return True
        self._last_signature = signature
        return False

    def is_running(self):
        return is_running(self.process)

    def wait_exit(self, seconds):
        """Waits up to the seconds for the program to end; sets status to its exit status."""
        if not poll(seconds, lambda: not self.is_running()):
            return False
        self.status = self.process.wait()
        self.process = None
        return True

    # --- what the window system says -----------------------------------------------------------

    def prop(self, name, *options):
        """The property's value as xprop prints it after " = " ('' when unset)."""
        printed = output("xprop", "-id", self.window, *options, name)
        return "\n".join(m.group(1) for m in re.finditer(r"^[^=\n]* = (.*)$", printed, re.M))

    def frame_extents(self):
        """left, right, top, bottom of the window manager's frame (0s before it has one)."""
        values = [int(v) for v in self.prop("_NET_FRAME_EXTENTS").replace(",", " ").split()]
        return tuple(values) if len(values) == 4 else (0, 0, 0, 0)

    @staticmethod
    def active_window():
        """The active window according to the window manager, as a decimal id ('' if none)."""
        printed = output("xprop", "-root", "_NET_ACTIVE_WINDOW")
        # The first id listed (xfwm4 lists a second one, 0x0).
        match = re.search(r"# (0x[0-9a-fA-F]+)", printed)
        return str(int(match.group(1), 16)) if match else ""

    def is_active(self, window=None):
        return self.active_window() == str(window or self.window)

    def wait_active(self, window=None):
        """Waits, up to the patience, for the window (the program's unless told) to be the active
        one."""
        return poll(self.patience, lambda: self.is_active(window))

    def activate(self):
        """Waits until the window is the active one, asking the window manager once."""
        if self.is_active():
            return True
        try:
            subprocess.run(["xdotool", "windowactivate", "--sync", self.window],
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=10)
        except subprocess.TimeoutExpired:
            pass
        return poll(self.patience, self.is_active)

    def is_above(self, other):
        """Whether the window manager stacks the program's window above the other one."""
        printed = output("xprop", "-root", "_NET_CLIENT_LIST_STACKING")
        # Bottom first.
        stacking = [str(int(v, 16)) for v in re.findall(r"0x[0-9a-fA-F]+", printed)]
        if self.window not in stacking or str(other) not in stacking:
            return False
        return stacking.index(self.window) > stacking.index(str(other))

    # --- input --------------------------------------------------------------------------------

    @staticmethod
    def xdotool(*arguments):
        subprocess.run(["xdotool", *[str(a) for a in arguments]], stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL)

    def click(self, x, y):
        """A click of the primary button at a point of the client area."""
        self.xdotool("mousemove", "--window", self.window, x, y, "click", 1)

    def click_cell(self, row, column, dx, dy):
        """A click at a point of a cell, from its top-left corner."""
        self.click(*layout.cell_point(row, column, dx, dy))

    def press(self, control):
        """A click in the middle of a control (layout.help_button, ...)."""
        self.click(*control.centre())

    def key(self, *keys):
        """A key typed to the active window (as the pupil's keyboard or switch interface types
        it)."""
        self.xdotool("key", *keys)

    def exit_by_button(self, seconds):
        """Clicks «выход» and expects the program to end with status 0 within the seconds."""
        self.press(layout.exit_button)
        if self.wait_exit(seconds):
            self.eq("exit status after «выход»", self.status, 0)
        else:
            self.fail(f"the program still runs {seconds} s after «выход»")

    # --- pixels -------------------------------------------------------------------------------

    def shot(self):
        """The screen as it shows now, windows above the program's included, read in the client
        area where the window stands now; None if the window has no geometry."""
        if not self.read_geometry():
            return None
        screen = grab_screen()
        return Shot(screen, self.x, self.y, self.width, self.height) if screen else None

    def poll(self, condition, seconds=None):
        """condition() every 50 ms until it holds or the seconds (the patience) have passed; its
        last result."""
        return poll(self.patience if seconds is None else seconds, condition)

    def wait_for_shot(self, condition, seconds=None):
        """Shots every 50 ms until condition(shot) holds or the seconds (the patience) have passed;
        the last shot either way, for the checks that follow to read."""
        last = [None]

        def shows():
            last[0] = self.shot()
            return last[0] is not None and condition(last[0])
        poll(self.patience if seconds is None else seconds, shows)
        return last[0] or self.shot()

    # --- other clients ------------------------------------------------------------------------

    def spawn(self, *command):
        """A helper X client in the background, ended by its PID on exit."""
        with open(os.path.join(self.dir, "others.log"), "a") as log:
            process = subprocess.Popen(list(command), stdout=log, stderr=subprocess.STDOUT,
                                       stdin=subprocess.DEVNULL)
        self.others.append(process)
        return process

    def others_output(self):
        return "\n".join(tail(os.path.join(self.dir, "others.log"), 100000))

    def spawn_ordinary_window(self, geometry="1100x640+40+40"):
        """An ordinary window without buttons, 1100 x 640 at 40, 40 unless told: as large as the
        drill's and over it, a strip of it showing left of the drill. Waits until the window
        manager has framed it, and returns its id. xmessage does not publish its process, so it
        is found by its class."""
        self.spawn("xmessage", "-buttons", "", "-geometry", geometry, "an ordinary window")

        def framed():
            found = output("xdotool", "search", "--onlyvisible", "--class", "^Xmessage$").split()
            return found and " = " in output("xprop", "-id", found[0],
                                             "_NET_FRAME_EXTENTS") and found[0]
        window = poll(self.patience, framed)
        if not window:
            self.abort("the ordinary window did not show")
        return window

    # --- the end --------------------------------------------------------------------------------

    def _report(self):
        if self.process is None and self.status is not None:
            print(f"--- the program ended with status {self.status}", file=sys.stderr)
        self.session.report(self.process, self.program_log if self.dir else None)
        for process in self.others:
            print(report_process("a helper client", process), file=sys.stderr)
        others = tail(os.path.join(self.dir, "others.log"), 20) if self.dir else []
        if others:
            print("--- the helper clients' output (the last 20 lines):", file=sys.stderr)
            sys.stderr.write("\n".join(others) + "\n")
        if os.environ.get("RW_DEBUG"):
            pid = self.process.pid if self.process else "ended"
            print(f"--- DISPLAY={os.environ.get('DISPLAY')} program={pid} window={self.window}",
                  file=sys.stderr)
            sys.stderr.write(output("xwininfo", "-root", "-tree"))
            if self.session.dir:
                sys.stderr.write("\n".join(tail(os.path.join(self.session.dir, "xvfb.log"),
                                                100000)) + "\n")

    def _cleanup(self):
        end(self.process)
        for process in self.others:
            end(process)
        if self.wine:
            self.wine.remove()
        self.session.stop()
        if self.dir:
            shutil.rmtree(self.dir, ignore_errors=True)
