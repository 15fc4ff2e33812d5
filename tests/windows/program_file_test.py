#!/usr/bin/env python3
"""The Windows program's file as Windows reads it: a windowed program (no console window of its
own), with the owl's icon at 16, 32, 48 and 256 pixels, the project's version and a manifest that
asks for version 6 of the common controls and per-monitor DPI awareness. Read with binutils'
tools, without running it.

    program_file_test.py KVADRELI.EXE VERSION
"""
import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "lib"))
from checks import Checks, output  # noqa: E402

test = Checks()
exe, version = sys.argv[1], sys.argv[2]

headers = output("x86_64-w64-mingw32-objdump", "-p", exe)
subsystem = re.search(r"^Subsystem.*$", headers, re.M)
test.that("a windowed program", re.search(r"^Subsystem\s+0+2\s+\(Windows GUI\)", headers, re.M),
          f"not a windowed program: {subsystem.group(0) if subsystem else ''}")

done = subprocess.run(["x86_64-w64-mingw32-windres", "-i", exe, "-O", "rc"],
                      stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True,
                      errors="replace")
if done.returncode != 0:
    test.abort(f"windres cannot read the resources of {exe}")
resources = done.stdout

# The icon group, one element per size: "\020\020\000\000" is 16 by 16, a width of 0 stands for
# 256.
widths = [int(width, 8) for width in
          re.findall(r'"\\([0-7]{3})\\[0-7]{3}\\000\\000", 1, 32,', resources)]
sizes = " ".join(str(w) for w in sorted(256 if w == 0 else w for w in widths))
test.eq("the icon's sizes", sizes, "16 32 48 256")
file_version = re.search(r"FILEVERSION.*", resources)
test.that(f"file version {version}", f"FILEVERSION {version.replace('.', ', ')}, 0" in resources,
          f"no file version {version}: {file_version.group(0) if file_version else 'none'}")
test.that(f"product version {version}", f'VALUE "ProductVersion", "{version}"' in resources,
          f"no product version {version}")
test.that("the manifest asks for version 6 of the common controls",
          'name=""Microsoft.Windows.Common-Controls"" version=""6.0.0.0""' in resources,
          "the manifest asks for no version 6 of the common controls")
test.that("the manifest declares per-monitor DPI awareness", "PerMonitorV2" in resources,
          "the manifest declares no per-monitor DPI awareness")

test.finish()
