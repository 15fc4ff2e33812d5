#!/usr/bin/env python3
"""What the MSI tells Windows Installer, read from its tables with msiinfo: a 64-bit package,
installed per machine into Program Files; the upgrade code fixed in the WiX source, with the
upgrade rows and actions by which a newer version replaces an older one and an older one is
refused; the product's name and version; the owl for Add/Remove Programs (an icon of 16, 32, 48
and 256 px); the Start-menu shortcuts, one for the desktop entry and one for each of its actions
with their arguments; and the Cyrillic code page its Russian texts are written in.

    msi_tables_test.py path/to/kvadreli-VERSION-windows-x64.msi VERSION
"""
import os
import re
import subprocess
import sys

from msi import ENTRY, SOURCE_DIR, Msi, entry_shortcuts

sys.path.insert(0, os.path.join(SOURCE_DIR, "tests", "packaging"))
from package_checks import PackageTest, output  # noqa: E402

test = PackageTest()
if len(sys.argv) < 3 or not os.path.isfile(sys.argv[1]):
    sys.exit(f"usage: {sys.argv[0]} X.msi VERSION")
package, version = Msi(sys.argv[1]), sys.argv[2]

summary = output("msiinfo", "suminfo", package.path)
template = re.search(r"^Template: ([^;]*);", summary, re.M)
test.eq("a 64-bit package", template.group(1) if template else "", "x64")
codepage = [line.split("\t")[0] for line in output("msiinfo", "export", package.path,
                                                   "_ForceCodepage").replace("\r", "").split("\n")
            if len(line.split("\t")) == 2]
test.eq("the database's code page (Cyrillic)", "\n".join(codepage), "1251")

source = open(f"{SOURCE_DIR}/packaging/windows/kvadreli.wxs.in", encoding="utf-8").read()
upgrade_code = re.search(r'UpgradeCode="([0-9A-F-]*)"', source).group(1)
test.eq("the upgrade code fixed in the source", package.property("UpgradeCode"),
        f"{{{upgrade_code}}}")
test.eq("per machine", package.property("ALLUSERS"), "1")
test.eq("the version", package.property("ProductVersion"), version)
test.eq("the name", package.property("ProductName"), "КВАДРЕЛИ")
# Upgrade rows: versions up to this one (not included) are found and removed; a later one found
# means this one is older and is refused.
test.eq("the upgrade rows", sorted("\t".join(row[:5]) for row in package.table("Upgrade")),
        sorted([f"{{{upgrade_code}}}\t{version}\t\t\t2", f"{{{upgrade_code}}}\t\t{version}\t\t1"]))
actions = [row[0] for row in package.table("InstallExecuteSequence")]
for action in ("FindRelatedProducts", "RemoveExistingProducts"):
    test.that(f"{action} in the install", action in actions)
conditions = package.table("LaunchCondition")
test.that("a later version found is refused",
          any("WIX_DOWNGRADE_DETECTED" in "\t".join(row) for row in conditions))

directories = {row[0]: row for row in package.table("Directory")}
test.eq("installed into Program Files", directories.get("INSTALLDIR", ["", ""])[1],
        "ProgramFiles64Folder")
test.eq("Add/Remove Programs' icon", package.property("ARPPRODUCTICON"), "owl.ico")
icon = f"{test.scratch}/owl.ico"
with open(icon, "wb") as file:
    if subprocess.run(["msiinfo", "extract", package.path, "Icon.owl.ico"],
                      stdout=file).returncode != 0:
        test.fail("no icon owl.ico")
test.eq("the icon's sizes", output("identify", "-format", "%wx%h ", icon).strip(),
        "16x16 32x32 48x48 256x256")

# The shortcuts: name, target, arguments, the desktop entry's and its actions' (as the entry's own
# test of them reads them).
name = ENTRY.text("Desktop Entry", "Name")
test.eq("the shortcuts: name, target, arguments",
        sorted((row[2], row[4], row[5]) for row in package.table("Shortcut")),
        [(shortcut, "[INSTALLDIR]kvadreli.exe", arguments)
         for shortcut, arguments in entry_shortcuts()])
test.eq("the shortcuts in the Start menu's folder of the program",
        sorted({row[1] for row in package.table("Shortcut")}), ["MenuFolder"])
test.eq("that folder", directories.get("MenuFolder", ["", "", ""])[1:3],
        ["ProgramMenuFolder", name])
test.that("the folder goes with the shortcuts",
          any("\t".join(row).startswith("MenuFolder\tShortcuts\t\tMenuFolder\t2")
              for row in package.table("RemoveFile")))

test.finish()
