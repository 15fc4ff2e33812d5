#!/usr/bin/env bash
# The drill keeps its place on top on Windows when another program takes it away: a Windows
# program of the same session puts it among the windows that are not on top
# (SetWindowPos(HWND_NOTOPMOST), take_topmost_away.exe) and sees it come back on top, and the X
# window manager sees it above again (_NET_WM_STATE_ABOVE). (Wine does not tell a Windows program
# when the X window manager takes "above" away, as wmctrl -b remove,above does: that has no
# counterpart on Windows, and is not tried here.)
#
#   topmost_test.sh path/to/kvadreli.exe path/to/take_topmost_away.exe

# shellcheck source=../../app/real_window/real_window_helpers.sh
# shellcheck disable=SC2317  # the conditions below run through rw_poll
source "$(dirname "$0")/../../app/real_window/real_window_helpers.sh"
source_dir=$(cd "$(dirname "$0")/../../.." && pwd)
helper=${2:-}
[[ -f "$helper" ]] || { echo "usage: $0 kvadreli.exe take_topmost_away.exe" >&2; exit 2; }
title=$(sed -n 's/.*kTitle = "\(.*\)";.*/\1/p' "$source_dir/src/layout/window_layout.h")
rw_start "$1"

above() { [[ " $(rw_prop _NET_WM_STATE | tr -d ,) " == *" _NET_WM_STATE_ABOVE "* ]]; }
not_above() { ! above; }
above || rw_abort "the window is not above others at start: $(rw_prop _NET_WM_STATE)"
rw_ok "above others at start"

# By a Windows program. It waits up to 10 s for the window to be back on top, far beyond the few
# milliseconds the window takes.
report=$(on_windows "$helper" "$title" 10 2>&1)
status=$?
report=${report//$'\r'/}
sed 's/^/note: take_topmost_away: /' <<<"$report"
rw_expect_has "it was on top before" "$(grep '^on top before' <<<"$report")" yes
rw_expect_eq "HWND_NOTOPMOST from another program put it back on top" \
    "$(grep -c '^back on top after' <<<"$report")" 1
rw_poll "$RW_PATIENCE" above || true
if above; then rw_ok "the window manager sees it above again"
else rw_fail "not above in X after HWND_NOTOPMOST: $(rw_prop _NET_WM_STATE)"; fi
# The helper's exit status says the same as its report.
rw_expect_eq "take_topmost_away's exit status" "$status" 0

rw_finish
