#!/usr/bin/env python3
"""The portable zip's program, run from the folder it unpacks into on a USB stick: a fresh Wine
prefix with the stick as drive D: and no other drive than C:, so that nothing outside the folder
(such as the Qt the program was built with) can stand in for a file it lacks. The window shows,
with its title and size, and «выход» ends the program with status 0. A DLL missing from the
folder ends the program before any window, and the failure names the DLL.

    zip_run_test.py path/to/kvadreli-VERSION-windows-x64.zip VERSION
"""
import glob
import os
import subprocess
import sys
import time

from msi import SOURCE_DIR

sys.path.insert(0, os.path.join(SOURCE_DIR, "tests", "app", "real_window"))
from real_window import RealWindowTest, layout  # noqa: E402

test = RealWindowTest()
if len(sys.argv) < 3 or not os.path.isfile(sys.argv[1]):
    sys.exit(f"usage: {sys.argv[0]} ZIP VERSION")
zip_file, version = os.path.abspath(sys.argv[1]), sys.argv[2]
folder = f"kvadreli-{version}-windows-x64"


def plug_in_the_stick():
    """The stick: the zip unpacked where drive D: points, every drive but C: and D: taken away."""
    stick = f"{test.wine.dir}/stick"
    os.mkdir(stick)
    if subprocess.run(["unzip", "-q", zip_file, "-d", stick]).returncode != 0:
        test.abort("unzip failed")
    for drive in glob.glob(f"{test.wine.prefix}/dosdevices/*:"):
        if os.path.basename(drive) != "c:":
            os.remove(drive)
    os.symlink(stick, f"{test.wine.prefix}/dosdevices/d:")
    # Started as from Explorer, in its own folder.
    try:
        os.chdir(f"{stick}/{folder}")
    except OSError:
        test.abort(f"no folder {folder} in the zip")


test.before_program = plug_in_the_stick
start = time.monotonic()
test.start(f"D:\\{folder}\\kvadreli.exe")
print(f"note: from the session up to the window painted: {int((time.monotonic() - start) * 1000)}"
      " ms, the prefix included", flush=True)

test.eq("title", test.prop("_NET_WM_NAME", "-notype", "-f", "_NET_WM_NAME", "8c"),
        ", ".join(str(b) for b in layout.title.encode()))
test.eq("client size", f"{test.width}x{test.height}", layout.client_size_text())

test.exit_by_button(10)
test.finish()
