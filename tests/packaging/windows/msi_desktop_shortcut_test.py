#!/usr/bin/env python3
"""The desktop shortcut an administrator may ask for, on a fresh Wine prefix: msiexec /i … /qn
DESKTOP_SHORTCUT=1 puts one shortcut on the desktop (on Windows the public one, which every user
sees; Wine's msiexec puts it on the installing user's), named as the program and starting it as the Start menu's main shortcut does; an upgrade to the
next version, given no property, keeps it; removal takes it away; and DESKTOP_SHORTCUT=0 puts none
there. (A plain install puts none there either: msi_test.py.)

    msi_desktop_shortcut_test.py path/to/kvadreli-VERSION-windows-x64.msi VERSION msi-inputs.json
"""
import os
import sys

from msi import ENTRY, SOURCE_DIR, Msi, desktop_shortcuts

sys.path.insert(0, os.path.join(SOURCE_DIR, "tests", "packaging"))
from package_checks import PackageTest, run  # noqa: E402
from wine_prefix import WinePrefix, WinePrefixError  # noqa: E402

test = PackageTest()
if len(sys.argv) < 4 or not os.path.isfile(sys.argv[1]) or not os.path.isfile(sys.argv[3]):
    sys.exit(f"usage: {sys.argv[0]} X.msi VERSION msi-inputs.json")
msi, version, inputs = os.path.abspath(sys.argv[1]), sys.argv[2], sys.argv[3]
install_folder = next((row[2] for row in Msi(msi).table("Directory") if row[0] == "INSTALLDIR"),
                      "")
install_dir = f"C:\\Program Files\\{install_folder}"
name = ENTRY.text("Desktop Entry", "Name")

major, minor, patch = version.split(".")
new_version = f"{major}.{minor}.{int(patch) + 1}"
new_msi = f"{test.scratch}/kvadreli-{new_version}-windows-x64.msi"
built = run(sys.executable, f"{SOURCE_DIR}/packaging/windows/make_msi.py", inputs, new_msi,
            "--version", new_version)
if built.returncode != 0:
    sys.stderr.write(built.stdout)
    test.abort(f"the MSI of {new_version} could not be built")

os.environ.pop("DISPLAY", None)
wine = WinePrefix()
test.on_exit(wine.remove)
try:
    wine.make()
except WinePrefixError:
    test.abort("no Wine prefix")
msiexec_output = []


def msiexec(*arguments):
    done = wine.run("msiexec", *arguments)
    msiexec_output.append(done.stdout)
    return done.returncode


# Windows puts a per-machine install's shortcut on the public desktop, which every user sees;
# Wine's msiexec on the installing user's (as it does the Start menu's).
test.eq(f"msiexec /i DESKTOP_SHORTCUT=1 of {version}",
        msiexec("/i", wine.windows_path(msi), "/qn", "DESKTOP_SHORTCUT=1"), 0)
shortcut = [(name, f"{install_dir}\\kvadreli.exe", "", install_dir)]
test.eq("one shortcut on a desktop, starting the program in its folder",
        [found[1:] for found in desktop_shortcuts(wine)], shortcut)

test.eq(f"msiexec /i of {new_version} over it, no property given",
        msiexec("/i", wine.windows_path(new_msi), "/qn"), 0)
test.eq("the upgrade keeps the desktop's shortcut",
        [found[1:] for found in desktop_shortcuts(wine)], shortcut)

test.eq(f"msiexec /x of {new_version}", msiexec("/x", wine.windows_path(new_msi), "/qn"), 0)
test.eq("removal takes it away", desktop_shortcuts(wine), [])

test.eq(f"msiexec /i DESKTOP_SHORTCUT=0 of {version}",
        msiexec("/i", wine.windows_path(msi), "/qn", "DESKTOP_SHORTCUT=0"), 0)
test.eq("none on the desktop", desktop_shortcuts(wine), [])
test.eq(f"msiexec /x of {version}", msiexec("/x", wine.windows_path(msi), "/qn"), 0)


def show_msiexec_output():
    print("--- msiexec's output:", file=sys.stderr)
    sys.stderr.write("".join(msiexec_output))


test.on_failure(show_msiexec_output)
test.finish()
