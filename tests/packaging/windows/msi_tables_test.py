#!/usr/bin/env python3
"""What the MSI tells Windows Installer, read from its tables with msiinfo: a 64-bit package,
installed per machine into Program Files; the upgrade code fixed in the WiX source, with the
upgrade rows and actions by which a newer version replaces an older one and an older one is
refused; the product's name, publisher and version, spelt as the program's own version resource
spells them; the owl for Add/Remove Programs (an icon of 16, 32, 48 and 256 px) and the install
location set for it; the Start-menu shortcuts, one for the desktop entry and one for each of its
actions with their arguments, named as the mode alone; the desktop shortcut, only where
DESKTOP_SHORTCUT is 1; the Cyrillic code page its Russian texts are written in; and its summary,
as Explorer reads it: in Russian (1049), its texts in the summary's code page.

    msi_tables_test.py path/to/kvadreli-VERSION-windows-x64.msi VERSION WINDRES

WINDRES (the cross toolchain's) reads the program's version resource out of the .exe that the
MSI holds. Run by Debian's own python3, for python3-olefile.
"""
import os
import re
import subprocess
import sys

import olefile

from msi import ENTRY, SOURCE_DIR, Msi, entry_shortcuts

sys.path.insert(0, os.path.join(SOURCE_DIR, "tests", "packaging"))
from package_checks import PackageTest, output  # noqa: E402

test = PackageTest()
if len(sys.argv) < 4 or not os.path.isfile(sys.argv[1]):
    sys.exit(f"usage: {sys.argv[0]} X.msi VERSION WINDRES")
package, version, windres = Msi(sys.argv[1]), sys.argv[2], sys.argv[3]

# The summary, as Explorer shows it in the file's properties and Windows Installer reads it: its
# strings in the summary's own code page (Windows' for the language: 1251).
summary = olefile.OleFileIO(package.path).get_metadata()


def summary_text(value):
    return value.decode(f"cp{summary.codepage}", errors="replace") if value else ""


test.eq("a 64-bit package, in Russian (its template)", summary_text(summary.template), "x64;1049")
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
name = ENTRY.text("Desktop Entry", "Name")
publisher = package.property("Manufacturer")
test.eq("the name, as the desktop entry's", package.property("ProductName"), name)
test.that(f"the publisher in Russian letters: {publisher}",
          re.fullmatch(r"[А-ЯЁа-яё ]+", publisher), f"the publisher is '{publisher}'")

# The program's version resource (Explorer's file properties, Task Manager), as windres reads it
# from the .exe the MSI installs: the same name and publisher.
extracted = f"{test.scratch}/extracted"
if subprocess.run(["msiextract", "-C", extracted, package.path],
                  stdout=subprocess.DEVNULL).returncode != 0:
    test.abort("msiextract failed")
exe = next((os.path.join(top, "kvadreli.exe") for top, _, names in os.walk(extracted)
            if "kvadreli.exe" in names), "")
resource = output(windres, "-i", exe, "-O", "rc") if exe else ""


def version_value(key):
    """A string of the version resource; windres writes a wide one as L"\\x041a..."."""
    found = re.search(rf'VALUE "{key}", (L?)"((?:[^"\\]|\\.)*)"', resource)
    if not found:
        return ""
    return re.sub(r"\\x([0-9a-fA-F]{4})", lambda m: chr(int(m.group(1), 16)), found.group(2))


test.eq("the .exe's product name", version_value("ProductName"), name)
test.eq("the .exe's description", version_value("FileDescription"), name)
test.eq("the .exe's company: the publisher", version_value("CompanyName"), publisher)
test.eq("the .exe's version", version_value("ProductVersion"), version)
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
test.eq("Add/Remove Programs' comment: the desktop entry's",
        package.property("ARPCOMMENTS"), ENTRY.text("Desktop Entry", "Comment"))
# Type 51: a property set from a formatted text, once the folders are chosen and before the
# product is registered.
location = [row for row in package.table("CustomAction") if row[2] == "ARPINSTALLLOCATION"]
test.eq("Add/Remove Programs' install location: the install folder",
        [row[1:4] for row in location], [["51", "ARPINSTALLLOCATION", "[INSTALLDIR]"]])
steps = {row[0]: int(row[2]) for row in package.table("InstallExecuteSequence")}
order = [steps.get(action, -1) for action in
         ("CostFinalize", location[0][0] if location else "", "RegisterProduct")]
test.that(f"set between CostFinalize and RegisterProduct: {order}", -1 not in order
          and order == sorted(order), f"the install location is set at {order}")
icon = f"{test.scratch}/owl.ico"
with open(icon, "wb") as file:
    if subprocess.run(["msiinfo", "extract", package.path, "Icon.owl.ico"],
                      stdout=file).returncode != 0:
        test.fail("no icon owl.ico")
test.eq("the icon's sizes", output("identify", "-format", "%wx%h ", icon).strip(),
        "16x16 32x32 48x48 256x256")

# The shortcuts: name, target, arguments, the desktop entry's and its actions' (as the entry's own
# test of them reads them), in the Start menu's folder of the program; and one on the desktop.
shortcut_rows = package.table("Shortcut")
test.eq("the Start menu's shortcuts: name, target, arguments",
        sorted((row[2], row[4], row[5]) for row in shortcut_rows if row[1] == "MenuFolder"),
        [(shortcut, "[INSTALLDIR]kvadreli.exe", arguments)
         for shortcut, arguments in entry_shortcuts()])
test.eq("no other folder but the desktop",
        sorted({row[1] for row in shortcut_rows} - {"MenuFolder"}), ["DesktopFolder"])
desktop = [row for row in shortcut_rows if row[1] == "DesktopFolder"]
test.eq("the desktop's shortcut: the program itself",
        [(row[2], row[4], row[5]) for row in desktop], [(name, "[INSTALLDIR]kvadreli.exe", "")])
components = {row[0]: row for row in package.table("Component")}
desktop_component = components.get(desktop[0][3] if desktop else "", ["", "", "", "", "", ""])
test.eq("the desktop's shortcut only where DESKTOP_SHORTCUT is 1", desktop_component[4],
        "DESKTOP_SHORTCUT = 1")
test.eq("the other components unconditional",
        [row[0] for row in components.values() if row[4] and row is not desktop_component], [])
test.has("DESKTOP_SHORTCUT passed on to the installing service",
         package.property("SecureCustomProperties").replace(";", " "), "DESKTOP_SHORTCUT")
test.eq("that folder", directories.get("MenuFolder", ["", "", ""])[1:3],
        ["ProgramMenuFolder", name])
test.that("the folder goes with the shortcuts",
          any("\t".join(row).startswith("MenuFolder\tShortcuts\t\tMenuFolder\t2")
              for row in package.table("RemoveFile")))

test.eq("the summary's code page", summary.codepage, 1251)
test.eq("the summary's subject: the product", summary_text(summary.subject), name)
test.eq("the summary's author: the publisher", summary_text(summary.author), publisher)
test.that("the summary's comments begin with what the desktop entry says of the program",
          summary_text(summary.comments).startswith(ENTRY.text("Desktop Entry", "Comment")),
          f"the summary's comments are '{summary_text(summary.comments)}'")


def utf8(value):
    try:
        value.decode("utf-8")
        return True
    except UnicodeDecodeError:
        return False


# Russian in code page 1251 never reads as UTF-8, in which wixl writes the summary's strings.
for field in ("title", "subject", "author", "keywords", "comments"):
    value = getattr(summary, field) or b""
    text = summary_text(value)
    test.that(f"the summary's {field} in Russian, in its code page: {text}",
              re.search("[А-Яа-я]", text) and not utf8(value),
              f"the summary's {field} is {value!r}")

test.finish()
