#!/usr/bin/env python3
"""Process-level start-up: from exec to the first painted frame on a private X server (no window
manager), for the drill (kvadreli_first_frame) and for a bare Qt window (bare_first_frame), and
the peak RSS of both. Measured four times: without a desktop, with the fonts installed here; the
same with only the reference desktop's fonts (Liberation, DejaVu, URW's, as the test packages
bring them) made known to fontconfig; as on a GNOME desktop (XDG_CURRENT_DESKTOP=GNOME, a settings
manager running where xsettingsd is installed), where Qt by itself would load GTK as its platform
theme; and as in a KDE Plasma 6 session (its variables and a kdeglobals), where Qt would load
Plasma's platform theme where one is installed for it (plasma-integration, Debian 13).

hyperfine runs one command's runs, then the other's. So that a change in machine load does not
land on one of the two, the pair is timed in several short rounds, the order swapped every round,
and the ratio is the median of the rounds' ratios.

    bench/startup.py BIN_DIR [ROUNDS] [RUNS]
        BIN_DIR holds the two programs (build-bench/bench); ROUNDS (default 20, even) rounds of
        RUNS (default 5) runs of each program, each after 2 warm-up runs.
"""
import atexit
import csv
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "lib"))
from checks import end_on_signals, output, poll  # noqa: E402
from xsession import XSession, end  # noqa: E402

end_on_signals()
bin_dir = os.path.abspath(sys.argv[1])
rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 20
runs = int(sys.argv[3]) if len(sys.argv) > 3 else 5
bare, drill = f"{bin_dir}/bare_first_frame", f"{bin_dir}/kvadreli_first_frame"

session = XSession()
session.start(wm=None)
os.environ["QT_QPA_PLATFORM"] = "xcb"
# Nothing of the caller's desktop: no theme named, a home of our own.
for name in ("QT_QPA_PLATFORMTHEME", "GTK_THEME", "DESKTOP_SESSION", "XDG_CURRENT_DESKTOP"):
    os.environ.pop(name, None)
out = tempfile.mkdtemp()
os.environ.update(HOME=f"{out}/home", XDG_CONFIG_HOME=f"{out}/home/.config")
os.makedirs(os.environ["XDG_CONFIG_HOME"])
settings = None


def stop_all():
    end(settings)
    shutil.rmtree(out, ignore_errors=True)
    session.stop()


atexit.register(stop_all)


def ms(seconds):
    return f"{seconds * 1000:.1f}"


def rss(program):
    printed = subprocess.run(["/usr/bin/time", "-v", program], stdout=subprocess.DEVNULL,
                             stderr=subprocess.PIPE, text=True).stderr
    return int(re.search(r"Maximum resident set size \(kbytes\): (\d+)", printed).group(1))


def measure(label):
    """label: the desktop, for the output."""
    folder = f"{out}/{label}"
    os.makedirs(folder)
    bare_wall, drill_wall, ratios, cpu_ratios = [], [], [], []
    for r in range(rounds):
        order = [bare, drill] if r % 2 == 0 else [drill, bare]
        table = f"{folder}/round{r}.csv"
        # Its warnings about outliers are expected on a shared machine; the log is shown on
        # failure.
        done = subprocess.run(["hyperfine", "--shell=none", "--warmup", "2", "--runs", str(runs),
                               "--style", "none", "--export-csv", table, *order],
                              stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        if done.returncode != 0:
            sys.stderr.write(done.stderr)
            sys.exit(1)
        # command,mean,stddev,median,user,system,min,max; seconds.
        rows = {row["command"]: row for row in csv.DictReader(open(table))}
        b, d = float(rows[bare]["median"]), float(rows[drill]["median"])
        bare_wall.append(b)
        drill_wall.append(d)
        ratios.append(d / b)
        # CPU time of the process (user + system, means): less disturbed by waiting on the X
        # server.
        bc = float(rows[bare]["user"]) + float(rows[bare]["system"])
        dc = float(rows[drill]["user"]) + float(rows[drill]["system"])
        cpu_ratios.append(dc / bc)
        print(f"{label} round {r + 1}: median first frame bare {ms(b)} ms, kvadreli {ms(d)} ms "
              f"({ratios[-1]:.3f}); CPU bare {ms(bc)} ms, kvadreli {ms(dc)} ms", flush=True)
    print(f"{label}: first frame (process), {rounds} rounds of {runs} runs: bare "
          f"{ms(statistics.median(bare_wall))} ms, kvadreli {ms(statistics.median(drill_wall))} "
          f"ms, ratio {statistics.median(ratios):.3f} (median of rounds); CPU time ratio "
          f"{statistics.median(cpu_ratios):.3f}", flush=True)

    # Peak RSS, alternating the two programs; the median of each.
    bare_rss, drill_rss = [], []
    for _ in range(15):
        bare_rss.append(rss(bare))
        drill_rss.append(rss(drill))
    b, d = statistics.median(bare_rss), statistics.median(drill_rss)
    print(f"{label}: peak RSS, median of 15: bare {b} KiB, kvadreli {d} KiB, difference "
          f"{d - b} KiB ({(d - b) / 1024:.2f} MiB)", flush=True)


def faces(**env):
    return len(output("fc-list", env={**os.environ, **env}).splitlines())


print(f"Faces fontconfig knows here: {faces()}")
measure("no desktop")

# The reference desktop's fonts only, the system's rules as they are.
with open(f"{out}/fonts.conf", "w") as conf:
    conf.write("\n".join([
        '<?xml version="1.0"?>', "<fontconfig>",
        "<dir>/usr/share/fonts/truetype/liberation2</dir>",
        "<dir>/usr/share/fonts/truetype/liberation</dir>",
        "<dir>/usr/share/fonts/truetype/dejavu</dir>",
        "<dir>/usr/share/fonts/opentype/urw-base35</dir>",
        "<dir>/usr/share/fonts/type1/urw-base35</dir>",
        "<cachedir>/var/cache/fontconfig</cachedir>", f"<cachedir>{out}/fontconfig</cachedir>",
        '<include ignore_missing="yes">/etc/fonts/conf.d</include>', "</fontconfig>"]) + "\n")
print(f"Faces of the reference desktop's fonts: {faces(FONTCONFIG_FILE=f'{out}/fonts.conf')}")
os.environ["FONTCONFIG_FILE"] = f"{out}/fonts.conf"
measure("no desktop, reference fonts")
del os.environ["FONTCONFIG_FILE"]

os.environ["XDG_CURRENT_DESKTOP"] = "GNOME"
if shutil.which("xsettingsd"):
    # The desktop's settings manager, as GNOME's and Xfce's publish their settings.
    with open(f"{out}/xsettingsd.conf", "w") as conf:
        conf.write('Net/DoubleClickTime 400\nNet/ThemeName "Adwaita"\n')
    log = f"{out}/xsettingsd.log"
    settings = subprocess.Popen(["xsettingsd", "-c", f"{out}/xsettingsd.conf"],
                                stdout=open(log, "w"), stderr=subprocess.STDOUT)
    poll(5, lambda: "Took ownership" in open(log).read())
measure("GNOME")

# A Plasma 6 session: no settings manager, the desktop's settings in kdeglobals.
end(settings)
settings = None
with open(f"{os.environ['XDG_CONFIG_HOME']}/kdeglobals", "w") as kdeglobals:
    kdeglobals.write("[KDE]\nDoubleClickInterval=400\n")
os.environ.update(XDG_CURRENT_DESKTOP="KDE", KDE_FULL_SESSION="true", KDE_SESSION_VERSION="6")
measure("Plasma 6")
