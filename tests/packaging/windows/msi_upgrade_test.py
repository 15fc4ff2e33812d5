#!/usr/bin/env python3
"""A newer MSI replaces an older one, as a school's administrator rolls out a new version: this
version's MSI and one built the same way for the next patch version (make_msi.py with the build's
inputs) are installed silently one after the other into a fresh Wine prefix; then only the newer
is installed, with its version, in the same place; the older one, offered again, is refused and
changes nothing; removing the newer leaves the program's folder and the Add/Remove Programs
entries gone.

    msi_upgrade_test.py path/to/kvadreli-VERSION-windows-x64.msi VERSION path/to/msi-inputs.json
"""
import os
import sys

from msi import SOURCE_DIR, Msi, reg_value, uninstall_key
from silent_install import SilentInstalls, later_msi

sys.path.insert(0, os.path.join(SOURCE_DIR, "tests", "packaging"))
from package_checks import PackageTest  # noqa: E402

test = PackageTest()
if len(sys.argv) < 4 or not os.path.isfile(sys.argv[1]) or not os.path.isfile(sys.argv[3]):
    sys.exit(f"usage: {sys.argv[0]} X.msi VERSION msi-inputs.json")
old_msi, version, inputs = os.path.abspath(sys.argv[1]), sys.argv[2], sys.argv[3]
new_version, new_msi = later_msi(test, inputs, version)
old_code, new_code = Msi(old_msi).property("ProductCode"), Msi(new_msi).property("ProductCode")
test.that(f"a new product code for {new_version}", old_code != new_code)
machine = SilentInstalls(test)
wine, msiexec = machine.wine, machine.msiexec


def install(msi):
    return msiexec("/i", wine.windows_path(msi), "/qn")


def entry_version(product_code):
    """Its Add/Remove Programs entry's version, or ''."""
    return reg_value(wine.reg_export(uninstall_key(product_code)), "DisplayVersion")


program_dir = f"{wine.prefix}/drive_c/Program Files/Kvadreli"


def program_files():
    return sorted(os.path.relpath(os.path.join(folder, name), program_dir)
                  for folder, _, names in os.walk(program_dir) for name in names)


test.eq(f"msiexec /i of {version}", install(old_msi), 0)
test.eq(f"{version} in Add/Remove Programs", entry_version(old_code), version)
files_before = program_files()

test.eq(f"msiexec /i of {new_version} over it", install(new_msi), 0)
test.eq(f"{new_version} in Add/Remove Programs", entry_version(new_code), new_version)
test.eq(f"{version} gone from Add/Remove Programs", entry_version(old_code), "")
test.eq("the same files in the same folder", program_files(), files_before)

test.that(f"{version} offered again is refused", install(old_msi) != 0)
test.eq(f"and {new_version} stays", entry_version(new_code), new_version)
test.eq(f"and {version} does not come back", entry_version(old_code), "")

test.eq(f"msiexec /x of {new_version}", msiexec("/x", wine.windows_path(new_msi), "/qn"), 0)
test.that("the program's folder gone", not os.path.exists(program_dir))
test.eq("no entry left in Add/Remove Programs", entry_version(new_code) + entry_version(old_code),
        "")

test.finish()
