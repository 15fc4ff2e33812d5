#!/usr/bin/env bash
# Each way of closing the window ends the program at once, with exit status 0 and no question
# asked (a question would keep it running):
#   close-box    a click on the close box in openbox's title bar
#   alt-f4       Alt+F4, which openbox turns into a request to close the active window
#   exit-button  a click on "выход"
#
#   closing_test.sh path/to/kvadreli close-box|alt-f4|exit-button

# shellcheck source=real_window_helpers.sh
source "$(dirname "$0")/real_window_helpers.sh"
way=${2:-}
case "$way" in
close-box | alt-f4 | exit-button) ;;
*) echo "usage: $0 path/to/kvadreli close-box|alt-f4|exit-button" >&2; exit 2 ;;
esac
rw_start "$1"

# openbox draws each title-bar button as a small square window inside its frame; with its default
# layout the close box is the rightmost. Prints its centre on the screen.
close_box_centre() {
    local frame button info x y w h best_x=-1 best=""
    frame=$(xwininfo -tree -id "$RW_WIN" | awk '/Parent window id:/ {print $4}')
    for button in $(xwininfo -tree -id "$frame" | awk '$1 ~ /^0x/ {print $1}'); do
        info=$(xwininfo -id "$button")
        grep -q 'Map State: IsViewable' <<<"$info" || continue
        x=$(awk '/Absolute upper-left X:/ {print $4}' <<<"$info")
        y=$(awk '/Absolute upper-left Y:/ {print $4}' <<<"$info")
        w=$(awk '/^ *Width:/ {print $2}' <<<"$info")
        h=$(awk '/^ *Height:/ {print $2}' <<<"$info")
        # A square in the title bar, above the client area.
        ((w == h && w >= 6 && w <= 40 && y + h <= RW_Y && x > best_x)) || continue
        best_x=$x
        best="$((x + w / 2)) $((y + h / 2))"
    done
    [[ -n "$best" ]] && echo "$best"
}

case "$way" in
close-box)
    centre=$(close_box_centre) || rw_abort "found no close box in the title bar"
    read -r x y <<<"$centre"
    xdotool mousemove "$x" "$y" click 1
    ;;
alt-f4)
    # Typed as a user types it, to the active window: Alt held, then F4. openbox takes the key
    # before the program sees it. (Both keys sent at once were now and then lost on a busy machine.)
    rw_poll "$RW_PATIENCE" rw_is_active || rw_abort "the window did not become the active one"
    xdotool keydown alt sleep 0.1 key F4 sleep 0.1 keyup alt
    ;;
exit-button)
    # BitBtn6 at 8,488 in the score column GroupBox27 (846,38), 169 by 30.
    rw_click $((846 + 8 + 84)) $((38 + 488 + 15))
    ;;
esac

if rw_wait_exit 5; then
    rw_expect_eq "exit status after closing by $way" "$RW_STATUS" 0
else
    rw_fail "the program still runs 5 s after closing by $way"
fi

rw_finish
