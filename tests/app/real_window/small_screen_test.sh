#!/usr/bin/env bash
# On a screen with too little room for the window at 130, 60, it opens as near to that as keeps all
# of it, frame included, on the screen's work area; on a screen narrower than the window, at the
# screen's left edge, with the score column and «выход» in view. So also where the window manager
# is slow to frame the new window (slow-wm): the program places it once the frame is known.
#
#   small_screen_test.sh path/to/kvadreli WM WIDTHxHEIGHT [QT_SCALE_FACTOR [slow-wm]]

# shellcheck source=real_window_helpers.sh
source "$(dirname "$0")/real_window_helpers.sh"
RW_WM=$2
RW_SCREEN=$3
scale=${4:-1}
RW_PROGRAM_ENV=(QT_SCALE_FACTOR="$scale")
[[ "${5:-}" == slow-wm ]] && RW_SLOW_WM=1
rw_start "$1"
# Once placed, the window stays where it is.
sleep 0.3
rw_read_geometry

scaled=$(awk -v s="$scale" 'BEGIN { printf "%dx%d", 1037 * s + 0.5, 573 * s + 0.5 }')
rw_expect_eq "client area" "${RW_W}x${RW_H}" "$scaled"

read -r left right top bottom <<<"$(rw_prop _NET_FRAME_EXTENTS | tr -d ,)"
frame_x=$((RW_X - left)) frame_y=$((RW_Y - top))
frame_w=$((left + RW_W + right)) frame_h=$((top + RW_H + bottom))
# The work area: the screen less the window manager's panels; the whole screen where the window
# manager publishes none (KWin).
if xprop -root _NET_WORKAREA | grep -q ' = '; then
    read -r area_x area_y area_w area_h <<<"$(xprop -root _NET_WORKAREA | sed 's/.*= //' |
        tr -d , | awk '{print $1, $2, $3, $4}')"
else
    area_x=0 area_y=0 area_w=${RW_SCREEN%x*} area_h=${RW_SCREEN#*x}
fi
echo "frame ${frame_w}x${frame_h} at $frame_x,$frame_y; work area ${area_w}x${area_h} at $area_x,$area_y"

# 130, 60 at 96 dpi; at a scale factor, the same point of the scaled desktop.
want_x=$(awk -v s="$scale" 'BEGIN { printf "%d", 130 * s + 0.5 }')
want_y=$(awk -v s="$scale" 'BEGIN { printf "%d", 60 * s + 0.5 }')
# The frame's place along one axis: the wanted one moved just inside the area, or the area's
# start where the frame is longer than the area. A scale factor may round a pixel either way.
expect_along() {  # what got wanted first room length
    local got=$2 wanted=$3 first=$4 room=$5 length=$6 expected
    if ((length >= room)); then expected=$first
    elif ((wanted + length > first + room)); then expected=$((first + room - length))
    elif ((wanted < first)); then expected=$first
    else expected=$wanted; fi
    if ((got >= expected - 1 && got <= expected + 1)); then
        rw_ok "$1: $got (expected $expected)"
    else
        rw_fail "$1: $got, expected $expected"
    fi
}
if ((frame_w <= area_w)); then
    expect_along "frame's left edge, the whole frame across the area" \
        "$frame_x" "$want_x" "$area_x" "$area_w" "$frame_w"
    ((want_x + frame_w > area_x + area_w)) && rw_ok "(130, 60 does not fit across)"
else
    # Wider than the screen: the left edge at the screen's; icewm slides the frame's border out to
    # the left itself, to show more of the client.
    if ((frame_x <= area_x && RW_X >= area_x)); then
        rw_ok "left edge at the screen's: frame at $frame_x, client at $RW_X"
    else
        rw_fail "left edge: frame at $frame_x, client at $RW_X; expected the left edge at $area_x"
    fi
fi
# Taller than the work area: the top edge at the area's, the title bar in view.
expect_along "frame's top edge, the whole frame down the area or the title bar in view" \
    "$frame_y" "$want_y" "$area_y" "$area_h" "$frame_h"

# «выход», the score column's last button, in view: its caption (the middle 80 px of the button,
# which spans 8 to 177 of the column at 846) lies left of the screen's right edge, and a click on
# it ends the program. A window manager's thick border may hide the button's last pixels.
screen_w=${RW_SCREEN%x*}
caption_right=$(awk -v x="$RW_X" -v s="$scale" 'BEGIN { printf "%d", x + (846 + 92 + 40) * s }')
if ((caption_right <= screen_w)); then rw_ok "«выход» in view: its caption ends at $caption_right"
else rw_fail "«выход» runs off the screen: its caption ends at $caption_right of $screen_w"; fi
button_right=$(awk -v x="$RW_X" -v s="$scale" 'BEGIN { printf "%d", x + (846 + 177) * s }')
echo "the button ends at $button_right of $screen_w"
exit_x=$(awk -v x="$RW_X" -v s="$scale" 'BEGIN { printf "%d", x + (846 + 92) * s }')
exit_y=$(awk -v y="$RW_Y" -v s="$scale" 'BEGIN { printf "%d", y + (38 + 488 + 15) * s }')
xdotool mousemove "$exit_x" "$exit_y" click 1
if rw_wait_exit "$RW_PATIENCE"; then
    rw_expect_eq "a click on «выход» ends the program" "$RW_STATUS" 0
else
    rw_fail "a click on «выход» at $exit_x,$exit_y did not end the program"
fi

rw_finish
