"""What the packaging tests share: the checks (tests/lib/checks.py) with a scratch folder that goes
away, and the checks of an installed icon, of a program's library search path and of a desktop
entry's keys.

    from package_checks import PackageTest
    test = PackageTest()                 # the clean environment, and test.scratch
    test.eq("what", actual, expected)
    test.icon(png, size, owl_width, owl_height)
    test.finish()                        # "all checks passed", status 0, or the failures
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "lib"))
from checks import Checks, enter_test_environment, output, run  # noqa: E402,F401
import xsession  # noqa: E402,F401  (the packaging tests start X sessions through it)
from desktop_entry import DesktopEntry  # noqa: E402,F401

__all__ = ["PackageTest", "SOURCE_DIR", "svg_size", "DesktopEntry", "output", "run", "xsession"]

SOURCE_DIR = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..",
                                           ".."))


def svg_size(path):
    """The owl's own width and height, from the root element of its drawing."""
    with open(path, encoding="utf-8") as file:
        root = re.search(r"<svg[^>]*>", file.read().replace("\n", " "))
    sizes = [re.search(rf'\s{name}="([0-9.]*)"', root.group(0)) if root else None
             for name in ("width", "height")]
    return tuple(float(s.group(1)) if s and s.group(1) else None for s in sizes)


class PackageTest(Checks):
    def __init__(self):
        enter_test_environment()
        super().__init__(success_line="all checks passed")
        self.scratch = tempfile.mkdtemp()
        self.on_exit(lambda: shutil.rmtree(self.scratch, ignore_errors=True))

    def command(self, what, *command):
        """ok when the command succeeds."""
        return self.that(what, subprocess.run(list(command)).returncode == 0)

    def icon(self, png, size, w, h):
        """Fails unless the PNG is a SIZE x SIZE icon with a transparent surround and the drawing,
        of aspect W:H, scaled to fill the square's longer direction and centred in the other one.
        A pixel of slack each way allows for anti-aliased edges."""
        done = run("identify", "-format",
                   "%m %w %h %A %@ %[pixel:p{0,0}] %[pixel:p{w-1,0}]", png,
                   stderr=subprocess.PIPE)
        if done.returncode != 0:
            self.fail(f"{png}: not an image ({done.stderr.strip()})")
            return
        image_format, width, height, alpha, trim, corner1, corner2 = done.stdout.split()
        self.eq(f"{size}px icon: PNG of {size}x{size}", f"{image_format} {width}x{height}",
                f"PNG {size}x{size}")
        if alpha not in ("True", "Blend"):
            self.fail(f"{size}px icon: no alpha channel ({alpha})")
        # The top corners lie beside the owl's head: nothing may be painted there.
        transparent = r"srgba\(\d+,\d+,\d+,0\)"
        if not re.fullmatch(f"{transparent} {transparent}", f"{corner1} {corner2}"):
            self.fail(f"{size}px icon: the corners are not transparent ({corner1} {corner2})")
        tw, th, tx, ty = (int(v) for v in re.split(r"[x+]", trim))
        dw, dh = (size, size * h / w) if w >= h else (size * w / h, size)
        if abs(tw - dw) > 1.5 or abs(th - dh) > 1.5:
            self.fail(f"{size}px icon: the owl is {tw}x{th}, expected about {dw:g}x{dh:g}")
        elif abs(tx - (size - tx - tw)) > 1 or abs(ty - (size - ty - th)) > 1:
            self.fail(f"{size}px icon: the owl is off centre: {tw}x{th} at {tx},{ty}")
        else:
            self.ok(f"{size}px icon: owl centred at full height ({tw}x{th} at {tx},{ty})")

    def no_rpath(self, what, elf):
        """Fails if the ELF file asks the loader to search folders of its own, such as the build
        tree."""
        done = run("readelf", "-d", elf)
        if done.returncode != 0:
            self.fail(f"{what}: readelf failed: {done.stdout}")
            return
        found = [line for line in done.stdout.splitlines() if re.search("RPATH|RUNPATH", line)]
        if found:
            print("\n".join(found))
            self.fail(f"{what}: has its own library search path")
        else:
            self.ok(f"{what}: no RPATH or RUNPATH")
