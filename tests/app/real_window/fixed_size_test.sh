#!/usr/bin/env bash
# The window keeps its size whatever asks to change it: a program's resize request, a request to
# maximise it, and the user dragging it larger with the window manager's Alt + right button.
#
#   fixed_size_test.sh path/to/kvadreli

# shellcheck source=real_window_helpers.sh
# shellcheck disable=SC2317  # the conditions below run through rw_poll
source "$(dirname "$0")/real_window_helpers.sh"
rw_start "$1"

# A refused request leaves nothing to wait for. openbox deals with requests in the order they
# reach the server, so once a later move has taken effect the earlier request has been dealt with.
is_at() {  # x y of the client area
    rw_read_geometry && [[ "$RW_X,$RW_Y" == "$1,$2" ]]
}
settle_by_moving_to() {  # x y of the frame's corner
    local left top
    read -r left _ top _ <<<"$(rw_prop _NET_FRAME_EXTENTS | tr -d ,)"
    xdotool windowmove "$RW_WIN" "$1" "$2"
    rw_poll "$RW_PATIENCE" is_at "$(($1 + left))" "$(($2 + top))" ||
        rw_abort "the window did not move to $1,$2 (client at $RW_X,$RW_Y)"
}

xdotool windowsize "$RW_WIN" 600 400
settle_by_moving_to 200 100
rw_expect_eq "client area after a resize request" "${RW_W}x${RW_H}" "1037x573"

wmctrl -i -r "$RW_WIN" -b add,maximized_vert,maximized_horz
settle_by_moving_to 150 90
rw_expect_eq "client area after a maximise request" "${RW_W}x${RW_H}" "1037x573"
state=$(rw_prop _NET_WM_STATE)
rw_expect_lacks "not maximised across" "$state" _NET_WM_STATE_MAXIMIZED_HORZ
rw_expect_lacks "not maximised down" "$state" _NET_WM_STATE_MAXIMIZED_VERT

# openbox resizes a window when it is dragged with Alt and the right button held. It reads the
# drag from separate motion events, so the gesture is paced as a hand would make it.
# The grab is near the bottom-right corner, on the window's bare background.
grab_x=$((RW_X + RW_W - 3)) grab_y=$((RW_Y + RW_H - 3))
xdotool mousemove "$grab_x" "$grab_y" sleep 0.1 keydown alt sleep 0.1 mousedown 3 sleep 0.1 \
    mousemove $((grab_x + 10)) $((grab_y + 10)) sleep 0.1 \
    mousemove $((grab_x + 120)) $((grab_y + 90)) sleep 0.1 mouseup 3 sleep 0.1 keyup alt
settle_by_moving_to 130 60
rw_expect_eq "client area after dragging its corner" "${RW_W}x${RW_H}" "1037x573"

rw_finish
