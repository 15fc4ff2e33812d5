#!/usr/bin/env python3
"""cpack builds the Debian package for the school machines into a scratch folder; its control data
names the libraries that the executable links to and the fonts it falls back on; it holds the
program, its menu entry, description and icons at their places; and the program unpacked from it
starts on an X display, shows its window and ends with status 0 when the window is closed.

    deb_test.py BUILD_DIR PROJECT_VERSION
"""
import glob
import os
import re
import subprocess
import sys
import time

from package_checks import DesktopEntry, PackageTest, output, run
from xsession import SessionError, XSession, end

test = PackageTest()
build_dir, version = sys.argv[1], sys.argv[2]
title = "КВАДРЕЛИ (Деление десятичных дробей)"
icon_sizes = (16, 22, 24, 32, 48, 64, 128, 256)

out = f"{test.scratch}/out"
# Packing builds the tree's "preinstall" first and reads every library the program links to: on a
# loaded machine, and with the sanitizers' larger program, that takes a good while. What it took
# is told, so that a run that ran out of time shows where.
print("packing with cpack -G DEB ...", flush=True)
pack_start = time.monotonic()
done = run("cpack", "-G", "DEB", "--config", f"{build_dir}/CPackConfig.cmake", "-B", out)
if done.returncode != 0:
    sys.stderr.write(done.stdout)
    test.abort("cpack -G DEB failed")
print(f"packed in {int(time.monotonic() - pack_start)} s", flush=True)
arch = output("dpkg", "--print-architecture").strip()
debs = sorted(glob.glob(f"{out}/*.deb"))
test.eq("one package, named by Debian's rule", " ".join(os.path.basename(d) for d in debs),
        f"kvadreli_{version}_{arch}.deb")
if not debs:
    test.abort("no package built")
deb = debs[0]


def field(name):
    return output("dpkg-deb", "-f", deb, name).rstrip("\n")


# Control data.
test.eq("Package", field("Package"), "kvadreli")
test.eq("Version", field("Version"), version)
test.eq("Architecture", field("Architecture"), arch)
test.eq("Section", field("Section"), "education")
test.that("Maintainer is a name and an address",
          re.fullmatch(r"[^<]+ <[^@>]+@[^>]+>", field("Maintainer")),
          f"Maintainer is '{field('Maintainer')}'")
description = field("Description")
summary, _, long = description.partition("\n")
test.that("Description: a summary and a long text", summary and "decimal" in long,
          f"Description is '{description}'")

# dpkg-shlibdeps writes versioned dependencies on the packages that hold the linked libraries; a
# hand-made list would not know the versions. Debian 13 names the package of Qt's core library
# libqt6core6t64 (for its 64-bit time_t).
depends = f", {field('Depends')},"
for package in ("libc6", "libstdc++6", "libqt6core6|libqt6core6t64", "libqt6gui6",
                "libqt6widgets6"):
    found = [name for name in package.split("|") if f", {name} (>= " in depends]
    test.that(f"Depends: {found[-1] if found else ''}, versioned", found,
              f"Depends lacks a versioned {package.replace('|', ' or ')}: {depends}")
# Liberation 2 and the SVG plugin, by the names of Debian 12 and of Debian 13 both.
for dependency in ("fonts-liberation (>= 1:2) | fonts-liberation2",
                   "qt6-svg-plugins | libqt6svg6 (<< 6.7.2-5~)"):
    test.that(f"Depends: {dependency}", f", {dependency}," in depends,
              f"Depends lacks '{dependency}': {depends}")

# Contents: "mode owner size date time path" per line, paths starting with "./".
listing = output("dpkg-deb", "-c", deb)


def has_file(what, mode, path):
    test.that(f"contains {what}",
              re.search(rf"^{re.escape(mode)} root/root .* \./{re.escape(path)}$", listing, re.M),
              f"no {what} ({mode} root/root ./{path}) in: {listing}")


found_ids = re.findall(r"\./usr/share/applications/(.*)\.desktop$", listing, re.M)
if not found_ids:
    test.abort(f"no desktop entry in the package: {listing}")
app_id = found_ids[0]
has_file("the executable", "-rwxr-xr-x", "usr/bin/kvadreli")
has_file("the desktop entry", "-rw-r--r--", f"usr/share/applications/{app_id}.desktop")
has_file("the metainfo", "-rw-r--r--", f"usr/share/metainfo/{app_id}.metainfo.xml")
has_file("the manual page", "-rw-r--r--", "usr/share/man/man1/kvadreli.1.gz")
has_file("the Russian manual page", "-rw-r--r--", "usr/share/man/ru/man1/kvadreli.1.gz")
has_file("the copyright", "-rw-r--r--", "usr/share/doc/kvadreli/copyright")
has_file("the changelog", "-rw-r--r--", "usr/share/doc/kvadreli/changelog.gz")
for size in icon_sizes:
    has_file(f"the {size}px icon", "-rw-r--r--",
             f"usr/share/icons/hicolor/{size}x{size}/apps/{app_id}.png")
has_file("the scalable icon", "-rw-r--r--", f"usr/share/icons/hicolor/scalable/apps/{app_id}.svg")
paths = [line.split()[-1] for line in listing.splitlines() if line.strip()]
outside = [path for path in paths if not re.fullmatch(r"\./(usr/?.*)?", path)]
test.eq("nothing outside /usr", "\n".join(outside), "")
# A world-writable or group-writable folder would open the school machine to its users.
test.eq("folders writable by root alone",
        "\n".join(line for line in listing.splitlines() if re.match(r"d.{4}w|d.{7}w", line)), "")

# The program as the package installs it.
root = f"{test.scratch}/root"
subprocess.run(["dpkg-deb", "-x", deb, root])
program = f"{root}/usr/bin/kvadreli"
test.no_rpath("packaged executable", program)
test.eq("every library found on this system",
        "\n".join(line for line in output("ldd", program).splitlines() if "not found" in line), "")

session = XSession()
try:
    session.start()
except SessionError:
    test.abort("no X session")
runtime = f"{test.scratch}/runtime"
os.mkdir(runtime, 0o700)
program_log = f"{test.scratch}/program.log"
process = subprocess.Popen([program], env={**os.environ, "XDG_RUNTIME_DIR": runtime,
                                            "QT_QPA_PLATFORM": "xcb"},
                           stdout=open(program_log, "w"), stderr=subprocess.STDOUT)
test.on_exit(lambda: end(process))
test.on_exit(session.stop)


def window_of_the_program():
    found = output("xdotool", "search", "--onlyvisible", "--pid", str(process.pid)).split()
    return found[0] if found else process.poll() is not None and "ended"


# The window is the packaged program's own, found by its process.
window = None
for _ in range(100):
    window = window_of_the_program()
    if window:
        break
    time.sleep(0.1)
if not window or window == "ended":
    test.fail("the packaged program showed no window")
    session.report(process, program_log)
    test.finish()
test.ok("the packaged program shows its window")
test.eq("window title", output("xdotool", "getwindowname", window).strip(), title)
# A task bar puts the window under the menu entry whose StartupWMClass is the window's class.
wm_class = re.search(r', "(.*)"$', output("xprop", "-id", window, "WM_CLASS").strip())
entry = DesktopEntry(f"{root}/usr/share/applications/{app_id}.desktop")
test.eq("window class matches the menu entry", wm_class.group(1) if wm_class else "",
        entry.get("Desktop Entry", "StartupWMClass"))

# Alt+F4 to the window manager, which asks the window to close, typed as a pupil types it to the
# active window: Alt held, then F4 (both keys sent at once were now and then lost on a busy
# machine, and a key sent to a window that is not yet the active one goes to the program, not to
# openbox).
try:
    subprocess.run(["xdotool", "windowactivate", "--sync", window], timeout=10,
                   stderr=subprocess.DEVNULL)
except subprocess.TimeoutExpired:
    pass
for _ in range(100):
    active = re.search(r"# (0x[0-9a-f]+)", output("xprop", "-root", "_NET_ACTIVE_WINDOW"))
    if active and str(int(active.group(1), 16)) == window:
        break
    time.sleep(0.1)
subprocess.run(["xdotool", "keydown", "alt", "sleep", "0.1", "key", "F4", "sleep", "0.1", "keyup",
                "alt"])
try:
    status = process.wait(10)
    test.eq("exit status after Alt+F4", status, 0)
except subprocess.TimeoutExpired:
    test.fail("the program did not end within 10 s of Alt+F4")
    session.report(process, program_log)

test.finish()
