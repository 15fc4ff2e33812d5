#!/usr/bin/env python3
"""The portable zip holds one folder with the program and exactly what it needs on Windows: every
DLL that the .exe, the DLLs and the plugins import is in the folder or one of Windows' own, and
every DLL in it is imported by one of them; the platform plugin and the Windows style in the
folders Qt looks in; the licences of all of it in licenses\\ (licences.py); nothing else; every
file stripped; under 15 MB.

    zip_contents_test.py path/to/kvadreli-VERSION-windows-x64.zip VERSION MINGW-LIB-DIR OBJDUMP

Windows' own DLLs are those that mingw-w64 has an import library for in MINGW-LIB-DIR
(libkernel32.a for KERNEL32.dll), and the API sets (api-ms-win-*).
"""
import os
import re
import subprocess
import sys

from licences import check_licences
from msi import SOURCE_DIR

sys.path.insert(0, os.path.join(SOURCE_DIR, "tests", "packaging"))
from package_checks import PackageTest, output  # noqa: E402

test = PackageTest()
if len(sys.argv) < 5 or not os.path.isfile(sys.argv[1]) or not os.path.isdir(sys.argv[3]):
    sys.exit(f"usage: {sys.argv[0]} ZIP VERSION MINGW-LIB-DIR OBJDUMP")
zip_file, version, system_libs, objdump = sys.argv[1:5]

size = os.path.getsize(zip_file)
print(f"note: the zip is {size} bytes ({size // 1024 // 1024} MB)")
test.that("under 15 MB", size < 15 * 1024 * 1024, f"{size} bytes, 15 MB or more")

unpacked = f"{test.scratch}/unpacked"
if subprocess.run(["unzip", "-q", zip_file, "-d", unpacked]).returncode != 0:
    test.abort("unzip failed")
folder = f"kvadreli-{version}-windows-x64"
test.eq("one folder at the top", " ".join(sorted(os.listdir(unpacked))), folder)
top = f"{unpacked}/{folder}"
if not os.path.isdir(top):
    test.abort(f"no folder {folder}")
os.chdir(top)

files = sorted(os.path.relpath(os.path.join(f, name), ".") for f, _, names in os.walk(".")
               for name in names)
test.eq("the program at the top", "\n".join(f for f in files if f == "kvadreli.exe"),
        "kvadreli.exe")
test.eq("the Windows platform plugin", "\n".join(f for f in files if f.startswith("platforms/")),
        "platforms/qwindows.dll")
test.eq("one Windows style",
        sum(bool(re.fullmatch(r"styles/q(windowsvista|modernwindows)style\.dll", f))
            for f in files), 1)
test.eq("nothing but the program, DLLs beside it, plugins in their folders and the licences",
        "\n".join(f for f in files if not re.fullmatch(
            r"kvadreli\.exe|[^/]+\.dll|(platforms|styles|imageformats)/[^/]+\.dll|"
            r"licenses/[^/]+\.txt", f)), "")
check_licences(test, ".")
files = [f for f in files if not f.startswith("licenses/")]


def imports(file):
    return re.findall(r"^\s*DLL Name: (.*?)\r?$", output(objdump, "-p", file), re.M)


beside = sorted(name.lower() for name in os.listdir(".")
                if os.path.isfile(name) and name.lower().endswith(".dll"))
imported, missing = set(), ""
for file in files:
    for dll in imports(file):
        name = dll.lower()
        imported.add(name)
        if name in beside or name.startswith(("api-ms-", "ext-ms-")) or os.path.isfile(
                f"{system_libs}/lib{name.removesuffix('.dll')}.a"):
            continue
        missing += f"{file} needs {dll}; "
test.eq("every DLL imported is in the folder or Windows' own", missing, "")
test.eq("every DLL in the folder is imported by something in it",
        " ".join(dll for dll in beside if dll not in imported), "")
for dll in ("qt6core.dll", "qt6gui.dll", "qt6widgets.dll", "libgcc_s_seh-1.dll",
            "libstdc++-6.dll", "libwinpthread-1.dll"):
    test.that(f"{dll} beside the program", dll in beside)

unstripped = "".join(f"{file} " for file in files
                     if re.search(r"\.debug_", output(objdump, "-h", file)))
test.eq("every file stripped of debugging sections", unstripped, "")

test.finish()
