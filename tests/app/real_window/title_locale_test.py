#!/usr/bin/env python3
"""The window's title reaches the desktop exactly, in both title properties, whatever locale the
program starts in: also with no locale at all, or the C locale, whose character set has no
Cyrillic letters. _NET_WM_NAME is UTF-8; the older WM_NAME is text in a type of Xlib's choice,
which xprop reads back in the test's own UTF-8 locale.

    title_locale_test.py path/to/kvadreli unset|C|POSIX
"""
import sys

from real_window import RealWindowTest, layout

test = RealWindowTest()
locale = sys.argv[2] if len(sys.argv) > 2 else ""
if locale not in ("unset", "C", "POSIX"):
    sys.exit(f"usage: {sys.argv[0]} path/to/kvadreli unset|C|POSIX")
# Only the program starts in that locale.
test.program_env = {"LANG": None if locale == "unset" else locale}
test.start(sys.argv[1])

test.eq(f"LANG {locale}: _NET_WM_NAME", test.prop("_NET_WM_NAME"), f'"{layout.title}"')
test.eq(f"LANG {locale}: WM_NAME", test.prop("WM_NAME"), f'"{layout.title}"')

test.finish()
