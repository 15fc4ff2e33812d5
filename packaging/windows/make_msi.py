#!/usr/bin/env python3
"""Makes the MSI from the program's folder: writes the WiX source (kvadreli.wxs.in with the files
and the shortcuts filled in), builds it with wixl, and writes into the built database what wixl
cannot say.

    make_msi.py INPUTS.json OUTPUT.msi [--version 1.0.1]

INPUTS.json, which the build writes (packaging/windows/CMakeLists.txt), names the program's folder,
the owl's .ico, the desktop entry, the program's name, its publisher, its version and wixl; the
test of an upgrade builds the same MSI under a later version.

Shortcuts: in the Start menu's folder of the program's name, one for the desktop entry itself,
named as the program, and one for each of its actions, named as the action alone
(«Играть с клавиатуры») and starting the program with the action's arguments; on the desktop,
where DESKTOP_SHORTCUT=1 is given, one more like the first.

What wixl leaves to this script:
  - the texts: wixl writes the tables' strings in the code page of the language WINDOWS_LANGUAGE
    names (as libgsf chooses it; without it the locale's, 1252 in the C locale, in which every
    Cyrillic letter is lost) and records no code page; so it runs with WINDOWS_LANGUAGE=ru (1251),
    and the database is then marked as being in 1251, as Windows Installer reads it wherever it
    runs;
  - the summary: wixl writes its template's language as 1033 and its strings as UTF-8 bytes,
    where Windows reads them in the summary's code page; it is written again, in Russian (1049)
    and in 1251;
  - a component's condition, which wixl has no element for: the desktop shortcut's;
  - DESKTOP_SHORTCUT among the properties passed on to the installing service.
The last three, and the code page, are written through libmsi (msitools' own library, which wixl
builds with), by ctypes.
"""
import argparse
import ctypes
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import uuid
from xml.sax.saxutils import quoteattr

HERE = os.path.dirname(os.path.abspath(__file__))

# GUIDs that stay the same from build to build: named in the upgrade code's namespace.
NAMESPACE = uuid.UUID("6F1B9C4E-3A52-4D7B-9E08-2C5D7A1F4B63")
CODEPAGE = 1251
LANGUAGE = 1049
# Components installed only under a condition on the install's properties.
COMPONENT_CONDITIONS = {"DesktopShortcut": "DESKTOP_SHORTCUT = 1"}
SECURE_PROPERTIES = ["DESKTOP_SHORTCUT"]


def stable_guid(name):
    return str(uuid.uuid5(NAMESPACE, name)).upper()


def fail(message):
    sys.exit(f"make_msi.py: {message}")


class DesktopEntry:
    """The groups and keys of a desktop entry, each key's Russian text where it has one."""

    def __init__(self, path):
        self.groups = {}
        group = None
        with open(path, encoding="utf-8") as file:
            for line in file.read().splitlines():
                if line.startswith("["):
                    group = self.groups.setdefault(line.strip("[]"), {})
                elif group is not None and "=" in line and not line.startswith("#"):
                    key, _, value = line.partition("=")
                    group.setdefault(key, value)

    def russian(self, group, key):
        keys = self.groups.get(group, {})
        value = keys.get(f"{key}[ru]", keys.get(key))
        if value is None:
            fail(f"the desktop entry has no {key} in [{group}]")
        return value


def shortcuts(entry, name):
    """(id, name, arguments, description): the entry's own, then one for each of its actions."""
    main = "Desktop Entry"
    program = entry.russian(main, "Exec")
    found = [("main", name, "", entry.russian(main, "Comment"))]
    for action in filter(None, entry.russian(main, "Actions").split(";")):
        group = f"Desktop Action {action}"
        command = entry.russian(group, "Exec")
        match = re.fullmatch(re.escape(program) + r"(?: (.*))?", command)
        if not match:
            fail(f"the action {action} runs '{command}', not {program}")
        action_name = entry.russian(group, "Name")
        found.append((action, action_name, match.group(1) or "", f"{name} — {action_name}"))
    return found


def shortcut_xml(key, name, arguments, description, indent):
    attributes = [f"Id={quoteattr(key)}", f"Name={quoteattr(name)}",
                  f"Description={quoteattr(description)}",
                  'Target="[INSTALLDIR]kvadreli.exe"', 'WorkingDirectory="INSTALLDIR"',
                  'Icon="owl.ico"', 'IconIndex="0"']
    if arguments:
        attributes.append(f"Arguments={quoteattr(arguments)}")
    return f"{indent}<Shortcut {' '.join(attributes)}/>"


def file_components(folder):
    """The program's files, one component each, in the folders of the program's folder; and the
    references to them."""
    # The folder's own files first, then each subfolder's, so that each folder is opened once.
    files = sorted((os.path.relpath(os.path.join(top, name), folder)
                    for top, _, names in os.walk(folder) for name in names),
                   key=lambda path: (os.path.dirname(path), path))
    if "kvadreli.exe" not in files:
        fail(f"no kvadreli.exe in {folder}")
    components, refs, open_dir = [], [], ""
    for path in files:
        directory, name = os.path.split(path)
        if "/" in directory:
            fail(f"{path} lies deeper than one folder")
        if directory != open_dir:
            if open_dir:
                components.append("          </Directory>")
            if directory:
                components.append(f'          <Directory Id="Dir_{identifier(directory)}" '
                                  f"Name={quoteattr(directory)}>")
            open_dir = directory
        key = identifier(path)
        components += [
            f'          <Component Id="C_{key}" Guid="{stable_guid("file:" + path)}" '
            'Win64="yes">',
            f'            <File Id="F_{key}" Name={quoteattr(name)} '
            f'Source={quoteattr("program/" + path)} KeyPath="yes"/>',
            "          </Component>"]
        refs.append(f'      <ComponentRef Id="C_{key}"/>')
    if open_dir:
        components.append("          </Directory>")
    return "\n".join(components), "\n".join(refs), len(files)


def identifier(path):
    """The path as a key of the tables: letters, digits and _ alone, not starting with a digit."""
    key = re.sub(r"[^A-Za-z0-9_]", "_", path)
    return f"_{key}" if key[0].isdigit() else key


class Database:
    """A Windows Installer database, through libmsi (msitools' library) with ctypes."""

    class Error(ctypes.Structure):
        _fields_ = [("domain", ctypes.c_uint32), ("code", ctypes.c_int),
                    ("message", ctypes.c_char_p)]

    TRANSACT = 1 << 2
    # The summary's properties (libmsi's LibmsiProperty).
    CODEPAGE, TITLE, SUBJECT, AUTHOR, KEYWORDS, COMMENTS, TEMPLATE = 1, 2, 3, 4, 5, 6, 7
    # The library's name: Debian 12's libmsi0, then Debian 13's libmsi-1.0-0.
    LIBRARIES = ("libmsi.so.0", "libmsi-1.0.so.0")

    @classmethod
    def library(cls):
        for name in cls.LIBRARIES:
            try:
                return ctypes.CDLL(name)
            except OSError:
                pass
        raise OSError(f"none of {', '.join(cls.LIBRARIES)} (msitools' library) can be loaded")

    def __init__(self, path):
        self.lib = lib = self.library()
        self.gobject = ctypes.CDLL("libgobject-2.0.so.0")
        self.gobject.g_object_unref.argtypes = [ctypes.c_void_p]
        self.glib = ctypes.CDLL("libglib-2.0.so.0")
        self.glib.g_free.argtypes = [ctypes.c_void_p]
        # gboolean is an int.
        pointer, text, number, error = (ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int,
                                        ctypes.POINTER(ctypes.POINTER(self.Error)))
        for name, result, arguments in (
                ("libmsi_database_new", pointer, [text, ctypes.c_uint, text, error]),
                ("libmsi_database_import", ctypes.c_int, [pointer, text, error]),
                ("libmsi_database_commit", ctypes.c_int, [pointer, error]),
                ("libmsi_query_new", pointer, [pointer, text, error]),
                ("libmsi_query_execute", ctypes.c_int, [pointer, pointer, error]),
                ("libmsi_query_fetch", pointer, [pointer, error]),
                ("libmsi_query_close", ctypes.c_int, [pointer, error]),
                ("libmsi_record_new", pointer, [ctypes.c_uint]),
                ("libmsi_record_set_string", ctypes.c_int, [pointer, ctypes.c_uint, text]),
                ("libmsi_record_get_string", ctypes.c_void_p, [pointer, ctypes.c_uint]),
                ("libmsi_summary_info_new", pointer, [pointer, ctypes.c_uint, error]),
                ("libmsi_summary_info_set_string", ctypes.c_int, [pointer, number, text,
                                                                    error]),
                ("libmsi_summary_info_set_int", ctypes.c_int, [pointer, number, number, error]),
                ("libmsi_summary_info_persist", ctypes.c_int, [pointer, error])):
            function = getattr(lib, name)
            function.restype, function.argtypes = result, arguments
        self.handle = self.call("libmsi_database_new", path.encode(), self.TRANSACT, None)

    def call(self, name, *arguments):
        error = ctypes.POINTER(self.Error)()
        result = getattr(self.lib, name)(*arguments, ctypes.byref(error))
        if error:
            fail(f"{name}: {error.contents.message.decode(errors='replace')}")
        if not result and name != "libmsi_query_fetch":
            fail(f"{name} failed")
        return result

    def query(self, sql, *values):
        """Runs the query with the values for its ?s; returns the first column of the rows it
        selects."""
        record = None
        if values:
            record = self.lib.libmsi_record_new(len(values))
            for index, value in enumerate(values, 1):
                self.lib.libmsi_record_set_string(record, index, value.encode())
        query = self.call("libmsi_query_new", self.handle, sql.encode())
        self.call("libmsi_query_execute", query, record)
        rows = []
        while sql.lstrip().upper().startswith("SELECT"):
            row = self.call("libmsi_query_fetch", query)
            if not row:
                break
            got = self.lib.libmsi_record_get_string(row, 1)
            rows.append(ctypes.string_at(got).decode() if got else "")
            self.glib.g_free(got)
            self.gobject.g_object_unref(row)
        self.call("libmsi_query_close", query)
        self.gobject.g_object_unref(query)
        if record:
            self.gobject.g_object_unref(record)
        return rows

    def set_codepage(self, codepage, scratch):
        """The code page the tables' strings are written in (the _ForceCodepage table)."""
        table = os.path.join(scratch, "_ForceCodepage.idt")
        with open(table, "w", newline="") as file:
            file.write(f"\r\n\r\n{codepage}\t_ForceCodepage\r\n")
        self.call("libmsi_database_import", self.handle, table.encode())

    def set_summary(self, codepage, template, strings):
        """The summary: its code page, its template, and its strings in that code page."""
        summary = self.call("libmsi_summary_info_new", self.handle, 0x7fffffff)
        self.call("libmsi_summary_info_set_int", summary, self.CODEPAGE, codepage)
        self.call("libmsi_summary_info_set_string", summary, self.TEMPLATE, template.encode())
        for prop, value in strings.items():
            self.call("libmsi_summary_info_set_string", summary, prop,
                      value.encode(f"cp{codepage}"))
        self.call("libmsi_summary_info_persist", summary)
        self.gobject.g_object_unref(summary)

    def commit(self):
        self.call("libmsi_database_commit", self.handle)
        self.gobject.g_object_unref(self.handle)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("inputs")
    parser.add_argument("output")
    parser.add_argument("--version")
    arguments = parser.parse_args()
    with open(arguments.inputs, encoding="utf-8") as file:
        inputs = json.load(file)
    version = arguments.version or inputs["version"]
    if not re.fullmatch(r"\d+\.\d+\.\d+", version):
        fail(f"the version '{version}' is not major.minor.patch")
    name, publisher = inputs["name"], inputs["publisher"]
    entry = DesktopEntry(inputs["desktop_entry"])
    comment = entry.russian("Desktop Entry", "Comment")

    found = shortcuts(entry, name)
    menu = "\n".join(shortcut_xml(f"Shortcut_{key}", label, arguments, description, " " * 12)
                     for key, label, arguments, description in found)
    _, main_name, main_arguments, main_description = found[0]
    desktop = shortcut_xml("Shortcut_desktop", main_name, main_arguments, main_description,
                           " " * 10)
    components, refs, file_count = file_components(inputs["folder"])
    values = {
        "PRODUCT_CODE": stable_guid(f"product:{version}"), "VERSION": version,
        "NAME": name, "PUBLISHER": publisher, "COMMENT": comment,
        "FILE_COMPONENTS": components, "COMPONENT_REFS": refs,
        "SHORTCUTS": menu, "SHORTCUTS_GUID": stable_guid("shortcuts"),
        "DESKTOP_SHORTCUT": desktop, "DESKTOP_SHORTCUT_GUID": stable_guid("desktop shortcut"),
    }
    with open(os.path.join(HERE, "kvadreli.wxs.in"), encoding="utf-8") as file:
        template = file.read()
    # Texts go into attributes: each is escaped, or is XML written here.
    escaped = {key: quoteattr(value)[1:-1] for key, value in values.items()
               if key in ("NAME", "PUBLISHER", "COMMENT")}
    source = re.sub(r"@([A-Z_]+)@", lambda m: escaped.get(m.group(1), values[m.group(1)]),
                    template)

    # wixl finds its sources relative to the folder it runs in: the program's folder and the icon
    # are put there under names of their own.
    os.environ["WINDOWS_LANGUAGE"] = "ru"
    with tempfile.TemporaryDirectory() as work:
        os.symlink(os.path.abspath(inputs["folder"]), os.path.join(work, "program"))
        shutil.copyfile(inputs["icon"], os.path.join(work, "owl.ico"))
        with open(os.path.join(work, "kvadreli.wxs"), "w", encoding="utf-8") as file:
            file.write(source)
        partial = os.path.join(work, "kvadreli.msi")
        built = subprocess.run([inputs["wixl"], "--arch", "x64", "--output", partial,
                                "kvadreli.wxs"], cwd=work, capture_output=True, text=True)
        if built.returncode != 0:
            fail(f"wixl failed:\n{built.stdout}{built.stderr}")

        database = Database(partial)
        database.set_codepage(CODEPAGE, work)
        for component, condition in COMPONENT_CONDITIONS.items():
            database.query("UPDATE `Component` SET `Condition` = ? WHERE `Component` = ?",
                           condition, component)
        secure = database.query(
            "SELECT `Value` FROM `Property` WHERE `Property` = 'SecureCustomProperties'")
        database.query("UPDATE `Property` SET `Value` = ? WHERE `Property` = ?",
                       ";".join(secure[:1] + SECURE_PROPERTIES), "SecureCustomProperties")
        database.set_summary(CODEPAGE, f"x64;{LANGUAGE}", {
            Database.TITLE: "Пакет установщика Windows",
            Database.SUBJECT: name,
            Database.AUTHOR: publisher,
            Database.KEYWORDS: "Установщик, MSI",
            Database.COMMENTS: f"{comment}. Устанавливается для всех пользователей компьютера; "
                               "msiexec /i … /qn устанавливает без вопросов.",
        })
        database.commit()
        shutil.move(partial, arguments.output)
    print(f"The MSI: {file_count} files, {len(found)} shortcuts in the Start menu, "
          f"{arguments.output}")


if __name__ == "__main__":
    main()
