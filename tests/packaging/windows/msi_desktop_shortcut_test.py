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
from silent_install import SilentInstalls, later_msi

sys.path.insert(0, os.path.join(SOURCE_DIR, "tests", "packaging"))
from package_checks import PackageTest  # noqa: E402

test = PackageTest()
if len(sys.argv) < 4 or not os.path.isfile(sys.argv[1]) or not os.path.isfile(sys.argv[3]):
    sys.exit(f"usage: {sys.argv[0]} X.msi VERSION msi-inputs.json")
msi, version, inputs = os.path.abspath(sys.argv[1]), sys.argv[2], sys.argv[3]
install_folder = next((row[2] for row in Msi(msi).table("Directory") if row[0] == "INSTALLDIR"),
                      "")
install_dir = f"C:\\Program Files\\{install_folder}"
name = ENTRY.text("Desktop Entry", "Name")

new_version, new_msi = later_msi(test, inputs, version)
machine = SilentInstalls(test)
wine, msiexec = machine.wine, machine.msiexec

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

test.finish()
