"""A fresh Wine prefix of the test's own, standing in for a Windows machine, and its removal.

    from wine_prefix import WinePrefix
    wine = WinePrefix()
    wine.make()                        # WINEPREFIX set, booted, fonts replaced
    wine.run("msiexec", "/i", wine.windows_path("X.msi"), "/qn")   # a CompletedProcess
    wine.remove()                      # its wineserver and programs ended, its folder deleted

The tests start every Windows program through run() (or WINDOWS_RUN in a command line) and convert
paths with windows_path() and unix_path(): on Windows itself (in Git for Windows' Python) the
runner would be empty, the two paths cygpath's, and the prefix's making and removal nothing.

The prefix lives in a folder of its own under TMPDIR. Windows' own Arial and Times New Roman are
replaced by Liberation Sans and Liberation Serif, metric-compatible with them, as Wine's font
replacement table allows; without them Qt would fall back to a serif face. Wine makes no menu
entries or file associations on the Linux desktop, asks to install neither Mono nor Gecko, and
prints only its errors about modules (a missing DLL) and its own failures.
"""
import atexit
import os
import shutil
import subprocess
import sys
import tempfile
import time

from checks import output, run

# What starts a Windows program; the program's exit status is its own.
WINDOWS_RUN = ["wine"]


class WinePrefixError(Exception):
    pass


class WinePrefix:
    def __init__(self):
        self.dir = None
        atexit.register(self.remove)

    @property
    def prefix(self):
        return os.environ["WINEPREFIX"]

    def make(self):
        start = time.monotonic()
        self.dir = tempfile.mkdtemp(prefix="kvadreli-wine.")
        os.environ.update(WINEPREFIX=os.path.join(self.dir, "prefix"), WINEARCH="win64",
                          WINEDEBUG="-all,err+module",
                          WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d")
        os.mkdir(os.environ["WINEPREFIX"])
        boot_log = os.path.join(self.dir, "wineboot.log")
        with open(boot_log, "w") as boot:
            # The prefix's server, from before it is booted until remove() ends it, its output in
            # the prefix's log: no Windows program run later starts a server of its own that
            # writes to the test's output or races an idle server's end.
            subprocess.run(["wineserver", "-p"], stdout=boot, stderr=subprocess.STDOUT,
                           stdin=subprocess.DEVNULL)
            booted = subprocess.run(["wineboot", "-i"], stdout=boot, stderr=subprocess.STDOUT,
                                    stdin=subprocess.DEVNULL).returncode == 0
        if not booted:
            print("wine_prefix: wineboot -i failed:", file=sys.stderr)
            sys.stderr.write(open(boot_log, errors="replace").read())
            raise WinePrefixError("wineboot -i failed")
        fonts = os.path.join(self.dir, "fonts.reg")
        with open(fonts, "w", newline="\r\n") as reg:
            reg.write("Windows Registry Editor Version 5.00\n\n"
                      "[HKEY_CURRENT_USER\\Software\\Wine\\Fonts\\Replacements]\n"
                      '"Arial"="Liberation Sans"\n"Times New Roman"="Liberation Serif"\n')
        with open(boot_log, "a") as boot:
            replaced = subprocess.run([*WINDOWS_RUN, "regedit", "/S", self.windows_path(fonts)],
                                      stdout=boot, stderr=subprocess.STDOUT,
                                      stdin=subprocess.DEVNULL).returncode == 0
        if not replaced:
            print("wine_prefix: the font replacements could not be set:", file=sys.stderr)
            sys.stderr.write(open(boot_log, errors="replace").read())
            raise WinePrefixError("no font replacements")
        print(f"note: a fresh Wine prefix in {time.monotonic() - start:.1f} s", flush=True)

    def remove(self):
        """Ends the prefix's wineserver, and with it every Windows program of the prefix (all
        started by this test), then deletes the prefix."""
        if not self.dir:
            return
        subprocess.run(["wineserver", "-k"], stderr=subprocess.DEVNULL)
        subprocess.run(["wineserver", "-w"], stderr=subprocess.DEVNULL)
        shutil.rmtree(self.dir, ignore_errors=True)
        self.dir = None

    # --- programs and paths ----------------------------------------------------------------

    @staticmethod
    def run(*command, **options):
        """A Windows program run to its end: its CompletedProcess, the output as text."""
        return run(*WINDOWS_RUN, *command, **options)

    @staticmethod
    def windows_path(path):
        """A path of this machine as the Windows programs see it."""
        return output("winepath", "-w", path).strip()

    @staticmethod
    def unix_path(path):
        return output("winepath", "-u", path).strip()

    # --- the registry and drive C: -----------------------------------------------------------

    def reg_value(self, key, name):
        """A value of the prefix's registry as reg.exe prints it, or ''."""
        printed = self.run("reg", "query", key, "/v", name, stderr=subprocess.DEVNULL).stdout
        for line in printed.replace("\r", "").splitlines():
            fields = line.split()
            if fields and fields[0] == name:
                return " ".join(fields[2:])
        return ""

    def reg_has_key(self, key):
        return self.run("reg", "query", key).returncode == 0

    def reg_export(self, key):
        """A key of the prefix's registry with everything under it, as regedit exports it, as
        text (regedit writes UTF-16; reg.exe would print its texts in the console's code page).
        '' when the key does not exist."""
        raw = os.path.join(self.dir, "export.reg")
        if os.path.exists(raw):
            os.remove(raw)
        exported = self.run("regedit", "/E", self.windows_path(raw), key).returncode == 0
        if not exported or not os.path.exists(raw) or os.path.getsize(raw) == 0:
            return ""
        with open(raw, "rb") as file:
            return file.read().decode("utf-16").replace("\r", "")

    def drive_c_listing(self):
        """The files and folders of the prefix's drive C:, sorted (folders end in /)."""
        top = os.path.join(self.prefix, "drive_c")
        listing = []
        for folder, folders, files in os.walk(top):
            relative = os.path.relpath(folder, top)
            for name in folders:
                path = os.path.normpath(os.path.join(relative, name))
                # A link to a folder is listed as a file, and not followed.
                listing.append(path if os.path.islink(os.path.join(folder, name)) else path + "/")
            for name in files:
                listing.append(os.path.normpath(os.path.join(relative, name)))
        return sorted(listing)
