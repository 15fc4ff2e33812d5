"""The MSI's tables as msiinfo reads them, the desktop entry the Start-menu shortcuts are made from,
and Windows Installer's ways of writing a product into the registry.

    from msi import Msi, desktop_shortcuts, entry_shortcuts, reg_value, packed_guid, uninstall_key
    package = Msi("X.msi"); package.table("Property"); package.property("ProductCode")

The desktop entry is the one the build writes (KVADRELI_DESKTOP_ENTRY, which ctest sets).
"""
import glob
import os
import re
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE_DIR = os.path.normpath(os.path.join(HERE, "..", "..", ".."))
sys.path.insert(0, os.path.join(SOURCE_DIR, "tests", "lib"))
from desktop_entry import built_entry  # noqa: E402


class _BuiltEntry:
    """The desktop entry whose name and actions the Start-menu shortcuts are made from, read when
    first asked for."""
    _entry = None

    def __getattr__(self, name):
        if _BuiltEntry._entry is None:
            _BuiltEntry._entry = built_entry()
        return getattr(_BuiltEntry._entry, name)


ENTRY = _BuiltEntry()


def entry_shortcuts():
    """The shortcuts the entry asks for, sorted, as (name, arguments): the entry itself, named as
    the program, then each of its actions, named as the action alone (the Start menu's folder
    bears the program's name)."""
    shortcuts = [(ENTRY.text("Desktop Entry", "Name"), "")]
    for action in ENTRY.text("Desktop Entry", "Actions").replace(";", " ").split():
        command = ENTRY.text(f"Desktop Action {action}", "Exec").removeprefix("kvadreli")
        shortcuts.append((ENTRY.text(f"Desktop Action {action}", "Name"),
                          command.removeprefix(" ")))
    return sorted(shortcuts)


def desktop_shortcuts(wine):
    """The shortcuts on the desktops of the prefix's users, the public one included, as (the
    user, the name, what it starts: target, arguments and folder). A user's desktop is a link
    to the test's home, outside drive C:."""
    found = []
    for link in sorted(glob.glob(f"{wine.prefix}/drive_c/users/*/Desktop/*.lnk")):
        command = subprocess.run([sys.executable, f"{HERE}/shortcut_command.py", link],
                                 stdout=subprocess.PIPE, text=True).stdout.split("\n")
        target, arguments, folder = (line.strip() for line in (command + ["", "", ""])[:3])
        user = os.path.basename(os.path.dirname(os.path.dirname(link)))
        found.append((user, os.path.basename(link).removesuffix(".lnk"), target, arguments,
                      folder.rstrip("\\")))
    return found


class Msi:
    def __init__(self, path):
        self.path = path

    def table(self, name):
        """A table's rows as lists of fields, after the three lines of column names, types and
        keys."""
        printed = subprocess.run(["msiinfo", "export", self.path, name], stdout=subprocess.PIPE,
                                 text=True).stdout.replace("\r", "")
        return [line.split("\t") for line in printed.split("\n")[3:] if line]

    def property(self, name):
        return next((row[1] for row in self.table("Property") if row[0] == name), "")

    def files(self):
        """The File table's files as paths in the install folder."""
        directories = {row[0]: (row[1], row[2]) for row in self.table("Directory")}
        component_folder = {row[0]: row[2] for row in self.table("Component")}
        paths = []
        for row in self.table("File"):
            folder, path = component_folder.get(row[1], ""), row[2]
            while folder not in ("INSTALLDIR", ""):
                parent, name = directories[folder]
                path, folder = f"{name}/{path}", parent
            paths.append(path)
        return paths


def reg_value(export, name):
    """A value of a regedit export: a string without its quotes and escapes, an expandable string (hex(2), as
    regedit writes it, over several lines) as its text, anything else as it stands after "="."""
    text = export.replace("\\\n", "")
    match = re.search(r'^"%s"=(.*)$' % re.escape(name), text, re.M)
    if not match:
        return ""
    value = match.group(1).strip()
    if value.startswith('"') and value.endswith('"'):
        return re.sub(r"\\(.)", r"\1", value[1:-1])
    if value.startswith("hex(2):"):
        data = bytes(int(b, 16) for b in value[7:].replace(" ", "").split(",") if b)
        return data.decode("utf-16-le").rstrip("\0")
    return value


def packed_guid(guid):
    """A GUID as Windows Installer's registry keys spell it: the first three groups reversed, the
    rest in reversed pairs."""
    g = re.sub(r"[{}-]", "", guid)
    return g[0:8][::-1] + g[8:12][::-1] + g[12:16][::-1] + "".join(
        g[i + 1] + g[i] for i in range(16, 32, 2))


def uninstall_key(product_code):
    """The product's entry in Add/Remove Programs."""
    return ("HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\"
            + product_code)
