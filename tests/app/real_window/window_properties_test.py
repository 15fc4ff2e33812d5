#!/usr/bin/env python3
"""What the program tells the window manager about its window, read back from the X server: title,
class, desktop entry, icon, size, place, stacking, type, size hints and the Motif hints that take
away the minimise and maximise functions; and what openbox makes of them.

    window_properties_test.py path/to/kvadreli
"""
import re
import subprocess
import sys

from real_window import SOURCE_DIR, RealWindowTest, layout, output
from desktop_entry import built_entry

test = RealWindowTest()
test.start(sys.argv[1])

# The title as UTF-8 bytes, compared byte for byte whatever the locale of the test run.
title_bytes = ", ".join(str(b) for b in layout.title.encode())
test.eq("title (_NET_WM_NAME, bytes)", test.prop("_NET_WM_NAME", "-notype", "-f", "_NET_WM_NAME",
                                                 "8c"), title_bytes)
test.eq("title is UTF8_STRING",
        output("xprop", "-id", test.window, "_NET_WM_NAME").split(" = ")[0],
        "_NET_WM_NAME(UTF8_STRING)")
test.eq("WM_CLASS", test.prop("WM_CLASS"), '"kvadreli", "Kvadreli"')
# The entry the package installs, named as KWin and GNOME Shell look for it: by its file name.
entry_id = built_entry().id
test.eq("desktop entry for KWin", test.prop("_KDE_NET_WM_DESKTOP_FILE"), f'"{entry_id}"')
test.eq("desktop entry for GNOME Shell", test.prop("_GTK_APPLICATION_ID"), f'"{entry_id}"')

# _NET_WM_ICON: icons one after another, each its width, its height and its pixels (0xAARRGGBB,
# not premultiplied). The largest is the owl as its GIF has it, centred on a square as wide as the
# owl is high.
icon = [int(v) for v in test.prop("_NET_WM_ICON", "-f", "_NET_WM_ICON", "32c").replace(",", " ")
        .split()]
owl = layout.owl
side = max(owl.width, owl.height)
sizes, owl_icon, i = [], None, 0
while i + 1 < len(icon):
    width, height = icon[i], icon[i + 1]
    sizes.append((width, height))
    if (width, height) == (side, side):
        owl_icon = icon[i + 2:i + 2 + width * height]
    i += 2 + width * height
test.eq("icon sizes", " ".join(f"{w}x{h}" for w, h in sorted(sizes)),
        f"16x16 32x32 48x48 {side}x{side}")
# The GIF's pixels as the same numbers, transparent ones as 0.
gif = subprocess.run(["convert", f"{SOURCE_DIR}/assets/owl.gif", "-background", "none",
                      "-gravity", "NorthWest", "-extent",
                      f"{side}x{side}-{(side - owl.width) // 2}-{(side - owl.height) // 2}",
                      "-depth", "8", "rgba:-"], stdout=subprocess.PIPE).stdout
owl_gif = [(a << 24 | r << 16 | g << 8 | b) if a else 0
           for r, g, b, a in zip(gif[0::4], gif[1::4], gif[2::4], gif[3::4])]
test.that(f"the {side}x{side} icon is the owl", owl_icon and owl_icon == owl_gif,
          f"the {side}x{side} icon is not the owl")

test.eq("client area", f"{test.width}x{test.height}", layout.client_size_text())
# The frame's corner is where the window was placed: the client less the frame's left and top.
left, _right, top, _bottom = test.frame_extents()
test.eq("frame top-left on the screen", f"{test.x - left},{test.y - top}",
        "{},{}".format(*layout.opens_at))

test.has("_NET_WM_STATE", test.prop("_NET_WM_STATE"), "_NET_WM_STATE_ABOVE")
# The first type listed is the one the program prefers; the rest are fallbacks.
test.eq("preferred window type", test.prop("_NET_WM_WINDOW_TYPE").split(",")[0],
        "_NET_WM_WINDOW_TYPE_DIALOG")

hints = output("xprop", "-id", test.window, "WM_NORMAL_HINTS")
size = f"{layout.client_size[0]} by {layout.client_size[1]}"
for bound in ("minimum", "maximum"):
    found = re.search(f"program specified {bound} size: (.*)", hints)
    test.eq(f"{bound} size", found.group(1) if found else "", size)

# _MOTIF_WM_HINTS: flags, functions, decorations, input mode, status. Flag 1 says the functions
# are given, flag 2 the decorations; bit 1 of either field would turn it into "all but these".
motif = [int(v, 0) for v in test.prop("_MOTIF_WM_HINTS").replace(",", " ").split()]
if not motif:
    test.fail("_MOTIF_WM_HINTS not set")
else:
    flags, functions, decorations = motif[:3]
    test.eq("Motif hints give the functions", flags & 0x1, 1)
    test.eq("Motif functions listed one by one (no ALL bit)", functions & 0x1, 0)
    test.eq("Motif functions: no minimise", functions & 0x8, 0)
    test.eq("Motif functions: no maximise", functions & 0x10, 0)
    test.eq("Motif functions: close", functions & 0x20, 32)
    test.eq("Motif hints give the decorations", flags & 0x2, 2)
    test.eq("Motif decorations listed one by one (no ALL bit)", decorations & 0x1, 0)
    test.eq("Motif decorations: no minimise box", decorations & 0x20, 0)
    test.eq("Motif decorations: no maximise box", decorations & 0x40, 0)

# openbox works out the actions from the hints. It still offers to minimise a window whose Motif
# hints withhold that (its own choice), so that action is not looked at here.
actions = test.prop("_NET_WM_ALLOWED_ACTIONS")
for action in ("_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT",
               "_NET_WM_ACTION_RESIZE"):
    test.lacks(f"allowed actions lack {action}", actions, action)
for action in ("_NET_WM_ACTION_CLOSE", "_NET_WM_ACTION_MOVE"):
    test.has(f"allowed actions have {action}", actions, action)

test.finish()
