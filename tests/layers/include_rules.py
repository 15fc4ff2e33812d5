#!/usr/bin/env python3
"""Checks every include of the program's code against its layers.

    include_rules.py SOURCE_DIR "exercise;layout;desktop;...;play screen_reader;app"

The second argument is the layer order as src/CMakeLists.txt writes it: lowest first, the layers
of one entry side by side. A file in src/<layer>/ includes only from its own layer and those
below it, never from one beside it; it names the folder of every header of the program it
includes, from src/ ("desktop/appearance/fonts.h"), never a path relative to itself or one that
climbs with ".."; a header that the build writes from the program's facts stands there as its
template, "play/scan_pace.h" as src/play/scan_pace.h.in. Besides:

  - the rules (exercise/) include nothing of Qt;
  - X11, POSIX and emscripten code stays in desktop/ (and the web's start in app/);
  - Windows code (<windows.h> and its kin) stays in the *_windows.cpp files of desktop/ and app/,
    and the web's (<emscripten...>) in their *_web.cpp files;
  - only the desktop layer's build file links xcb.
"""
import pathlib
import re
import sys

QUOTED = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
ANGLED = re.compile(r"^\s*#\s*include\s*<([^>]+)>")
POSIX = re.compile(r"^(xcb/|X11/|sys/|unistd\.h$|langinfo\.h$|fcntl\.h$|dlfcn\.h$)")
WINDOWS = re.compile(r"^(windows|winuser|wingdi|winbase|winnls|shellapi|dwmapi)\.h$")
EMSCRIPTEN = re.compile(r"^emscripten(/|\.h$)")
# Written into the build tree at build time, beside the file that includes it.
GENERATED = {("controls", "owl_pixmap.cpp"): {"owl_argb32.inc"}}
PLATFORM_LAYERS = {"desktop", "app"}


def main(source_dir: str, order: str) -> int:
    src = pathlib.Path(source_dir) / "src"
    height = {}
    for level, entry in enumerate(e for e in order.split(";") if e.strip()):
        for layer in entry.split():
            height[layer] = level
    faults = []
    files = sorted(p for p in src.rglob("*")
                   if p.suffix in {".h", ".cpp"} or p.name.endswith(".h.in"))
    for path in files:
        relative = path.relative_to(src)
        own = relative.parts[0]
        if own not in height or len(relative.parts) < 2:
            faults.append(f"{relative}: in no layer's folder")
            continue
        windows_file = path.name.endswith("_windows.cpp")
        web_file = path.name.endswith("_web.cpp")
        if (windows_file or web_file) and own not in PLATFORM_LAYERS:
            faults.append(f"{relative}: platform code, for desktop/ and app/ only")
        for line in path.read_text(encoding="utf-8").splitlines():
            quoted = QUOTED.match(line)
            if quoted:
                name = quoted.group(1)
                if name in GENERATED.get((own, path.name), set()):
                    continue
                layer = name.split("/")[0] if "/" in name else None
                # A header the build writes from the program's facts stands in src/ as name.in.
                written = (src / name).is_file() or (src / f"{name}.in").is_file()
                if layer not in height or ".." in name.split("/") or not written:
                    faults.append(f'{relative}: "{name}" names no layer\'s folder')
                elif height[layer] > height[own]:
                    faults.append(f'{relative}: includes "{name}" from {layer}/, above {own}/')
                elif height[layer] == height[own] and layer != own:
                    faults.append(f'{relative}: includes "{name}" from {layer}/, beside {own}/')
                continue
            angled = ANGLED.match(line)
            if not angled:
                continue
            name = angled.group(1)
            if own == "exercise" and name.startswith("Q"):
                faults.append(f"{relative}: the rules include Qt's <{name}>")
            if own != "desktop" and POSIX.match(name):
                faults.append(f"{relative}: <{name}> is platform code, for desktop/ only")
            if WINDOWS.match(name) and not (windows_file and own in PLATFORM_LAYERS):
                faults.append(f"{relative}: <{name}> is Windows code, for the *_windows.cpp "
                              "files of desktop/ and app/ only")
            if EMSCRIPTEN.match(name) and not (web_file and own in PLATFORM_LAYERS):
                faults.append(f"{relative}: <{name}> is the web's code, for the *_web.cpp "
                              "files of desktop/ and app/ only")
    # xcb is linked into the desktop library alone.
    root = pathlib.Path(source_dir)
    desktop_list = src / "desktop" / "CMakeLists.txt"
    for list_file in sorted(root.rglob("CMakeLists.txt")):
        if any(part.startswith("build") for part in list_file.relative_to(root).parts):
            continue
        for line in list_file.read_text(encoding="utf-8").splitlines():
            if "X11::xcb" in line and (list_file != desktop_list or line.lstrip().startswith("#")):
                faults.append(f"{list_file.relative_to(root)}: links xcb outside the desktop "
                              f"library: {line.strip()}")
    if faults:
        print("Includes across the layers:", *faults, sep="\n")
        return 1
    print(f"{len(files)} files, every include within its layer or below")
    return 0


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1], sys.argv[2]))
