#!/usr/bin/env python3
"""The MSI as a school's administrator deploys it, on a fresh Wine prefix standing in for a Windows
machine: installed silently (msiexec /i … /qn, as group policy does it), with its files and their
licences in Program Files, its Start-menu shortcuts (the desktop entry's and one for each of its
actions, named as the mode alone), none on the desktop, and its Add/Remove Programs entry with the
owl, the publisher, the version and the install location; the program started from the main shortcut's command line
and played there: its title, its client size, on top, a match and a miss, each counted, and
«выход» ending it with status 0; then removed silently (msiexec /x … /qn), after which the prefix
holds the same files, folders and registry as before the install.

    msi_test.py path/to/kvadreli-VERSION-windows-x64.msi VERSION
"""
import filecmp
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

from licences import check_licences
from msi import (ENTRY, HERE, SOURCE_DIR, Msi, desktop_shortcuts, entry_shortcuts, packed_guid,
                 reg_value, uninstall_key)

sys.path.insert(0, os.path.join(SOURCE_DIR, "tests", "app", "real_window"))
from real_window import ANSWER_COLOUR, WRONG_COLOUR, RealWindowTest, layout  # noqa: E402
from checks import missing_tools  # noqa: E402

test = RealWindowTest()
if len(sys.argv) < 3 or not os.path.isfile(sys.argv[1]):
    sys.exit(f"usage: {sys.argv[0]} path/to/X.msi VERSION")
package, version = Msi(os.path.abspath(sys.argv[1])), sys.argv[2]
for tool in missing_tools("msiinfo", "wine", "wineboot"):
    print(f"FAIL: no {tool}", file=sys.stderr)
    sys.exit(1)
scratch = tempfile.mkdtemp()
test.on_exit(lambda: shutil.rmtree(scratch, ignore_errors=True))

# --- what the MSI says, and what the desktop entry and the layout say it should -----------------
product_code = package.property("ProductCode")
product_name = package.property("ProductName")
directories = package.table("Directory")
install_folder = next((r[2] for r in directories
                       if r[0] == "INSTALLDIR" and r[1] == "ProgramFiles64Folder"), "")
menu_folder = next((r[2] for r in directories
                    if r[0] == "MenuFolder" and r[1] == "ProgramMenuFolder"), "")
if not (product_code and install_folder and menu_folder):
    test.abort("the MSI names no product code, install folder or Start-menu folder")
install_dir = f"C:\\Program Files\\{install_folder}"
program = f"{install_dir}\\kvadreli.exe"

entry_name = ENTRY.text("Desktop Entry", "Name")
test.eq("product name is the entry's", product_name, entry_name)
test.eq("product version", package.property("ProductVersion"), version)
files_before, registry_before = [], ""


def install_and_read_shortcut():
    global files_before, registry_before
    wine = test.wine
    files_before = wine.drive_c_listing()
    registry_before = wine.reg_export("")
    start = time.monotonic()
    installed = wine.run("msiexec", "/i", wine.windows_path(package.path), "/qn")
    print(f"note: msiexec /i /qn took {int((time.monotonic() - start) * 1000)} ms", flush=True)
    test.eq("msiexec /i /qn exit status", installed.returncode, 0)
    if installed.returncode != 0:
        sys.stderr.write(installed.stdout)
        test.abort("the MSI did not install")
    files_installed = wine.drive_c_listing()

    # The files: in the install folder, exactly those of the File table, in their folders.
    unix_dir = wine.unix_path(install_dir)
    found_files = sorted(os.path.relpath(os.path.join(folder, name), unix_dir)
                         for folder, _, names in os.walk(unix_dir) for name in names)
    test.eq(f"the program's files in {install_dir}", " ".join(found_files),
            " ".join(sorted(package.files())))
    check_licences(test, unix_dir)

    # The shortcuts: in the Start menu's folder for the program, with the entry's names and the
    # arguments of its actions, each starting the installed program in its folder.
    added = sorted(set(files_installed) - set(files_before))
    links = [path for path in added
             if re.search(f"Start Menu/Programs/{re.escape(menu_folder)}/.*\\.lnk$", path)]
    test.ne(f"shortcuts in the Start menu's folder «{menu_folder}»", links, [])
    found = []
    for link in links:
        name = os.path.basename(link).removesuffix(".lnk")
        command = subprocess.run([sys.executable, f"{HERE}/shortcut_command.py",
                                  f"{wine.prefix}/drive_c/{link}"], stdout=subprocess.PIPE,
                                 text=True)
        if command.returncode != 0:
            test.fail(f"shortcut «{name}» cannot be read")
            continue
        lines = (command.stdout.split("\n") + ["", "", ""])[:3]
        target, arguments, workdir = (line.strip() for line in lines)
        test.eq(f"shortcut «{name}» starts", target, program)
        test.eq(f"shortcut «{name}» starts it in", workdir.rstrip("\\"), install_dir)
        found.append((name, arguments))
        if name == entry_name:
            test.program = target
            test.program_args = arguments.split()
            try:
                os.chdir(wine.unix_path(workdir))
            except OSError:
                test.fail(f"no folder {workdir}")
    test.eq("the shortcuts, named as the desktop entry and its actions, with their arguments",
            sorted(found), entry_shortcuts())
    test.eq("no shortcut on a desktop unless asked for", desktop_shortcuts(wine), [])

    # Add/Remove Programs: the product's entry, and its icon, the owl the MSI carries.
    uninstall = wine.reg_export(uninstall_key(product_code))
    test.eq("Add/Remove Programs: the name", reg_value(uninstall, "DisplayName"), entry_name)
    test.eq("Add/Remove Programs: the version", reg_value(uninstall, "DisplayVersion"), version)
    test.eq("Add/Remove Programs: the publisher, the MSI's", reg_value(uninstall, "Publisher"),
            package.property("Manufacturer"))
    test.eq("Add/Remove Programs: the install location",
            reg_value(uninstall, "InstallLocation").rstrip("\\"), install_dir)
    removal = reg_value(uninstall, "UninstallString")
    test.that(f"Add/Remove Programs: removal by msiexec ({removal})",
              re.fullmatch(f"msiexec.exe /[ix]{re.escape(product_code.lower())}", removal.lower()),
              f"Add/Remove Programs: removal by '{removal}', not msiexec of {product_code}")
    product = wine.reg_export("HKEY_LOCAL_MACHINE\\Software\\Classes\\Installer\\Products\\"
                              + packed_guid(product_code))
    icon_line = re.search(r'^"ProductIcon"="(.*)"$', product, re.M)
    icon = icon_line.group(1).replace("\\\\", "\\") if icon_line else ""
    owl = f"{scratch}/owl.ico"
    with open(owl, "wb") as file:
        subprocess.run(["msiinfo", "extract", package.path, "Icon.owl.ico"], stdout=file)
    shown = wine.unix_path(icon) if icon else ""
    test.that(f"Add/Remove Programs shows the owl ({icon})",
              icon and os.path.isfile(shown) and filecmp.cmp(shown, owl, shallow=False),
              f"Add/Remove Programs' icon is '{icon}' (here '{shown}', "
              f"{'a file' if shown and os.path.isfile(shown) else 'no file'}), not the MSI's owl")


# --- the installed program, started as its shortcut starts it -----------------------------------
test.before_program = install_and_read_shortcut
start = time.monotonic()
test.start(program)
# Back out of the program's folder, which the shortcut started it in: Windows removes no folder
# that a process has as its current one, and msiexec below is started from here.
os.chdir(scratch)
print(f"note: the installed program's window painted {int((time.monotonic() - start) * 1000)} ms "
      "after the session was up", flush=True)

test.eq("title", test.prop("_NET_WM_NAME", "-notype", "-f", "_NET_WM_NAME", "8c"),
        ", ".join(str(b) for b in layout.title.encode()))
test.eq("client size, as the layout has it", f"{test.width}x{test.height}",
        layout.client_size_text())
test.has("on top (_NET_WM_STATE)", test.prop("_NET_WM_STATE"), "_NET_WM_STATE_ABOVE")

# A match, "3,2 : 0,4" (row 0, column 0) with "8" (row 3, column 4), and a miss, "0,084 : 0,04"
# (row 0, column 1) with "0,4" (row 2, column 4), by clicks; the counters read from the screen.
start_shot = test.shot()
task_colour = start_shot.cell_fill(0, 0)
test.eq("both counters show the same at start (0)", start_shot.counter("matches"),
        start_shot.counter("misses"))
test.click_cell(0, 0, 20, 15)
test.click_cell(3, 4, 80, 50)


def pair(shot):
    return f"{shot.cell_fill(0, 0)} {shot.cell_fill(3, 4)}"


matched = test.wait_for_shot(lambda shot: pair(shot) == f"{ANSWER_COLOUR} {task_colour}")
test.eq("the pair matched by clicks swaps its colours", pair(matched),
        f"{ANSWER_COLOUR} {task_colour}")
test.ne("«выполнено» counts the match", matched.counter("matches"), start_shot.counter("matches"))
test.eq("«ошибки» stays at 0", matched.counter("misses"), start_shot.counter("misses"))
test.click_cell(0, 1, 70, 50)
test.click_cell(2, 4, 20, 85)
missed = test.wait_for_shot(lambda shot: shot.cell_fill(2, 4) == WRONG_COLOUR)
test.eq("the wrong answer turns red", missed.cell_fill(2, 4), WRONG_COLOUR)
test.eq("«ошибки» counts the miss: it shows what «выполнено» shows after one match (1)",
        missed.counter("misses"), matched.counter("matches"))
test.eq("«выполнено» stays as it was", missed.counter("matches"), matched.counter("matches"))

test.exit_by_button(10)

# --- removal ------------------------------------------------------------------------------------
start = time.monotonic()
removed = test.wine.run("msiexec", "/x", test.wine.windows_path(package.path), "/qn")
print(f"note: msiexec /x /qn took {int((time.monotonic() - start) * 1000)} ms", flush=True)
test.eq("msiexec /x /qn exit status", removed.returncode, 0)
files_removed = test.wine.drive_c_listing()
# Windows Installer's own folder, which every Windows machine has, may stay (empty: a file in it
# would be listed).
left = [path for path in sorted(set(files_removed) - set(files_before))
        if path != "windows/Installer/"]
test.eq("files and folders left after removal", "".join(f"{path}; " for path in left), "")
with open(f"{scratch}/registry.before", "w") as before, \
        open(f"{scratch}/registry.removed", "w") as after:
    before.write(registry_before)
    after.write(test.wine.reg_export(""))
registry_left = subprocess.run([sys.executable, f"{HERE}/registry_left.py",
                                f"{scratch}/registry.before", f"{scratch}/registry.removed"],
                               stdout=subprocess.PIPE, text=True).stdout.splitlines()
test.eq("registry keys and values left after removal", "\n".join(registry_left[:20]), "")

test.finish()
