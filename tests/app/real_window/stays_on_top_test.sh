#!/usr/bin/env bash
# The window stays above an ordinary window that covers it, also after that window has been made
# the active one, by a request (as a task bar does) and by a click on it (as a user does).
#
#   stays_on_top_test.sh path/to/kvadreli

# shellcheck source=real_window_helpers.sh
# shellcheck disable=SC2317  # the conditions below run through rw_poll
source "$(dirname "$0")/real_window_helpers.sh"
rw_start "$1"

# An ordinary window without buttons, as large as the drill's and over it, a strip of it showing
# left of the drill.
rw_spawn_ordinary_window
other=$RW_ORDINARY_WIN

# What shows where the two overlap is the drill: the board's answer cell at row 3, column 4.
check_drill_shows() {  # how the other window was activated
    rw_shot "over_$2"
    rw_expect_eq "$1: the drill's board shows where the two overlap" \
        "$(rw_pixels "over_$2" "$(rw_cell_point 3 4 20 20)")" "#BFCDDB"
}

xdotool windowactivate "$other"
if rw_poll "$RW_PATIENCE" rw_is_active "$other"; then
    if rw_is_above "$other"; then rw_ok "above the window activated by request"
    else rw_fail "the window activated by request is above the drill"; fi
    check_drill_shows "activated by request" request
else
    rw_fail "openbox did not activate the ordinary window on request"
fi

# Back to the drill, then a click on the strip of the other window that shows.
xdotool windowactivate "$RW_WIN"
rw_poll "$RW_PATIENCE" rw_is_active || rw_fail "openbox did not give the focus back to the drill"
xdotool mousemove $((RW_X - 40)) $((RW_Y + 200)) click 1
if rw_poll "$RW_PATIENCE" rw_is_active "$other"; then
    if rw_is_above "$other"; then rw_ok "above the window activated by a click"
    else rw_fail "the window activated by a click is above the drill"; fi
    check_drill_shows "activated by a click" click
else
    rw_fail "a click did not activate the ordinary window"
fi

rw_finish
