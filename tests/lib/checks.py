"""Checks that report and go on, and the clean environment every test script runs in.

    import checks
    checks.enter_test_environment()          # first: runs the script again in a clean one
    check = checks.Checks()
    check.eq("what", actual, expected)       # "ok: what" or "FAIL: what: got '...', expected '...'"
    check.that("what", condition)            # "ok: what" or "FAIL: what"
    check.finish()                           # exit status 0 if every check held, else 1

Every check prints "ok: ..." on standard output or "FAIL: ..." on standard error and the test goes
on, so that one run shows all that is wrong; abort() is for the cases where going on makes no
sense. Hooks given to on_failure() run before a failing finish() exits (a failure report), and
those given to on_exit() when the process ends however it ends (the processes a test started,
ended by their PIDs).
"""
import atexit
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

# The exit status of a test that cannot run here (ctest's SKIP_RETURN_CODE).
SKIPPED = 77

# Passed on from the caller's environment into the test's clean one.
KEPT_VARIABLES = (
    "PATH", "TMPDIR", "RW_DEBUG", "KVADRELI_WINDOW_LAYOUT", "KVADRELI_DESKTOP_ENTRY")


def enter_test_environment():
    """Runs the script again in an environment of its own, so that nothing of the caller's session
    changes what the test sees: no display or Wayland socket, no session bus, no desktop name
    (which picks Qt's platform theme), no Qt scale, style or platform setting, no locale. The
    script runs with PATH (the caller's, to find the tools), TMPDIR and RW_DEBUG (if set), the
    build's layout file and desktop entry (KVADRELI_WINDOW_LAYOUT, KVADRELI_DESKTOP_ENTRY), HOME, a fresh empty folder, XDG_RUNTIME_DIR, a
    private folder in it, and LANG=C.UTF-8; it sets whatever else it needs itself, for each
    program it starts. Returns in the clean run; the first run exits with its status."""
    if os.environ.get("KVADRELI_TEST_HOME"):
        return
    home = tempfile.mkdtemp(prefix="kvadreli-test.")
    os.mkdir(os.path.join(home, "runtime"), 0o700)
    env = {name: os.environ[name] for name in KEPT_VARIABLES if name in os.environ}
    env.update(HOME=home, XDG_RUNTIME_DIR=os.path.join(home, "runtime"), LANG="C.UTF-8",
               KVADRELI_TEST_HOME=home)
    child = subprocess.Popen([sys.executable, *sys.argv], env=env)
    # ctest ends a test that runs out of time: the clean run is ended with it.
    for number in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
        signal.signal(number, lambda signum, frame: child.send_signal(signum))
    status = child.wait()
    shutil.rmtree(home, ignore_errors=True)
    sys.exit(status if status >= 0 else 128 - status)


def end_on_signals():
    """A test ended by a signal (ctest's time limit, Ctrl+C) ends as by exit, so that its exit
    hooks end what it started."""
    for number in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
        signal.signal(number, lambda signum, frame: sys.exit(128 + signum))


def poll(seconds, condition, interval=0.05):
    """Calls condition() every interval until it returns something true or the seconds have
    passed; returns its last result."""
    deadline = time.monotonic() + seconds
    while True:
        result = condition()
        if result or time.monotonic() > deadline:
            return result
        time.sleep(interval)


def words(listing):
    """The words of a list separated by spaces or commas."""
    return str(listing).replace(",", " ").split()


class Aborted(Exception):
    """Raised by abort() through finish(); never caught by a test."""


class Checks:
    def __init__(self, success_line=None):
        self.failures = 0
        self._failure_hooks = []
        self._success_line = success_line
        end_on_signals()

    def on_failure(self, hook):
        self._failure_hooks.append(hook)

    @staticmethod
    def on_exit(hook):
        atexit.register(hook)

    def ok(self, what):
        print(f"ok: {what}", flush=True)

    def fail(self, what):
        sys.stdout.flush()
        print(f"FAIL: {what}", file=sys.stderr, flush=True)
        self.failures += 1

    def abort(self, what):
        """A failure after which the test cannot go on: the test ends here, with its report."""
        self.fail(what)
        self.finish()

    def that(self, what, condition, failure=None):
        """ok when the condition holds; else FAIL, with the failure's own words if given."""
        if condition:
            self.ok(what)
        else:
            self.fail(failure if failure is not None else what)
        return bool(condition)

    def eq(self, what, actual, expected):
        return self.that(what, actual == expected, f"{what}: got '{actual}', expected '{expected}'")

    def ne(self, what, actual, unwanted):
        return self.that(what, actual != unwanted, f"{what}: got '{actual}'")

    def has(self, what, listing, word):
        """The list (words separated by spaces or commas) holds the word."""
        return self.that(what, word in words(listing), f"{what}: no '{word}' in '{listing}'")

    def lacks(self, what, listing, word):
        return self.that(what, word not in words(listing), f"{what}: '{word}' in '{listing}'")

    def finish(self):
        """Ends the test: status 0 if every check held; else the failure report, and 1."""
        sys.stdout.flush()
        if self.failures == 0:
            if self._success_line:
                print(self._success_line, flush=True)
            sys.exit(0)
        print(f"{self.failures} check(s) failed", file=sys.stderr, flush=True)
        for hook in self._failure_hooks:
            try:
                hook()
            except Exception as error:  # a report that fails must not hide the verdict
                print(f"--- the failure report failed: {error!r}", file=sys.stderr)
        sys.stderr.flush()
        sys.exit(1)


def run(*command, **options):
    """A command's completed process, its output as text (standard error into it unless told)."""
    options.setdefault("stdout", subprocess.PIPE)
    options.setdefault("stderr", subprocess.STDOUT)
    options.setdefault("text", True)
    options.setdefault("stdin", subprocess.DEVNULL)
    return subprocess.run(list(command), **options)


def output(*command, **options):
    """A command's standard output as text ('' when it fails or does not exist); its standard
    error is dropped."""
    options.setdefault("stderr", subprocess.DEVNULL)
    try:
        return run(*command, **options).stdout
    except OSError:
        return ""


def missing_tools(*tools):
    return [tool for tool in tools if shutil.which(tool) is None]
