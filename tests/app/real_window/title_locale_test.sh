#!/usr/bin/env bash
# The window's title reaches the desktop exactly, in both title properties, whatever locale the
# program starts in: also with no locale at all, or the C locale, whose character set has no
# Cyrillic letters. _NET_WM_NAME is UTF-8; the older WM_NAME is text in a type of Xlib's choice,
# which xprop reads back in the test's own UTF-8 locale.
#
#   title_locale_test.sh path/to/kvadreli unset|C|POSIX

# shellcheck source=real_window_helpers.sh
source "$(dirname "$0")/real_window_helpers.sh"
locale=${2:-}
test_locale=$LANG
# Only the program starts in that locale.
case "$locale" in
unset) unset LANG ;;
C | POSIX) export LANG=$locale ;;
*) echo "usage: $0 path/to/kvadreli unset|C|POSIX" >&2; exit 2 ;;
esac
rw_start "$1"
export LANG=$test_locale

title="КВАДРЕЛИ (Деление десятичных дробей)"
rw_expect_eq "LANG $locale: _NET_WM_NAME" "$(rw_prop _NET_WM_NAME)" "\"$title\""
rw_expect_eq "LANG $locale: WM_NAME" "$(rw_prop WM_NAME)" "\"$title\""

rw_finish
