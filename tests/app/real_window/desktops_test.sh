#!/usr/bin/env bash
# Under each window manager a school may run, whatever asks to enlarge or resize the window (another
# program's requests, the window manager's own keys or title bar), the window stays 1037 × 573 in
# its normal state where it stood, and above an ordinary window that is made the active one. Where
# the window manager lets a program or its menu take the window off "above", put it below others
# or shade it (roll it up to its title bar; KWin, mutter, openbox), that is undone too.
#
#   desktops_test.sh path/to/kvadreli openbox|icewm|fluxbox|xfwm4|mutter|kwin [WIDTHxHEIGHT]

# shellcheck source=real_window_helpers.sh
# shellcheck disable=SC2317  # the conditions below run through rw_poll
source "$(dirname "$0")/real_window_helpers.sh"
RW_WM=$2
RW_SCREEN=${3:-$RW_SCREEN}
rw_start "$1"

# What each window manager does by itself on a key or a double click (its defaults): maximise
# first, then fullscreen.
case "$RW_WM" in
    openbox) own_maximise=("title-bar double click:double-click") own_fullscreen=() ;;
    mutter) own_maximise=("Alt+F10 (maximise):key alt+F10" "title-bar double click:double-click")
        own_fullscreen=() ;;
    kwin) own_maximise=("title-bar double click:double-click") own_fullscreen=() ;;
    icewm | fluxbox | xfwm4)
        own_maximise=("Alt+F10 (maximise):key alt+F10")
        own_fullscreen=("Alt+F11 (fullscreen):key alt+F11") ;;
    *) rw_abort "no requests known for '$RW_WM'" ;;
esac

frame_left=0 frame_top=0
read_frame() { read -r frame_left _ frame_top _ <<<"$(rw_prop _NET_FRAME_EXTENTS | tr -d ,)"; }
read_frame
rw_expect_eq "$RW_WM: client area at start" "${RW_W}x${RW_H}" "1037x573"
# (On a screen with no room for it there, the small-screen test follows where it opens.)
if [[ -z "${3:-}" ]]; then
    rw_expect_eq "$RW_WM: frame's corner at start" \
        "$((RW_X - frame_left)),$((RW_Y - frame_top))" "130,60"
fi

# An ordinary window beside the drill, partly under it: it marks when the window manager has dealt
# with a request, and at the end it is made the active one.
# On a screen of the test's choosing, as large as fits below and right of 40, 40; a window
# manager keeps a window that fits on the screen where it is moved to.
if [[ -n "${3:-}" ]]; then
    rw_spawn_ordinary_window "$((${RW_SCREEN%x*} - 124))x$((${RW_SCREEN#*x} - 68))+40+40"
else
    rw_spawn_ordinary_window
fi
other=$RW_ORDINARY_WIN

# A window manager deals with requests in the order they reach the server: once it has moved the
# other window, it has dealt with everything sent before. That lasts only a moment when the
# request was refused; when it was taken, the drill has to undo it.
marker=0
wm_has_caught_up() {
    marker=$((1 - marker))
    local x=$((40 + marker * 4)) ox
    xdotool windowmove "$other" "$x" 40
    other_is_at() {
        ox=$(xwininfo -id "$other" | awk '/Absolute upper-left X:/ {print $4}')
        # The client or its frame there, whichever the window manager takes the request for.
        ((ox >= x && ox <= x + 8))
    }
    rw_poll "$RW_PATIENCE" other_is_at
}

rw_read_geometry
home_x=$RW_X home_y=$RW_Y
is_home() {
    rw_read_geometry || return 1
    local state
    state=$(rw_prop _NET_WM_STATE)
    [[ "${RW_W}x${RW_H} $RW_X,$RW_Y" == "1037x573 $home_x,$home_y" &&
        "$state" != *MAXIMIZED* && "$state" != *FULLSCREEN* ]]
}
# Back where it stood, fixed and in its normal state, and still so a moment later (a window
# manager that fought back would show by then).
expect_home() {  # what
    if rw_poll "$RW_PATIENCE" is_home && sleep 0.3 && is_home; then
        rw_ok "$RW_WM, $1: 1037x573 at $home_x,$home_y, normal state"
    else
        rw_fail "$RW_WM, $1: ${RW_W}x${RW_H} at $RW_X,$RW_Y, state '$(rw_prop _NET_WM_STATE)';" \
            "expected 1037x573 at $home_x,$home_y, normal state"
    fi
}

request() {  # what command...
    local what=$1
    shift
    case "$1" in
        key)
            # Keys go to the active window; a click on its bare background makes it so.
            rw_click 1000 15
            rw_poll "$RW_PATIENCE" rw_is_active || rw_fail "$RW_WM: the drill did not become active"
            xdotool key --clearmodifiers "$2" ;;
        double-click)
            read_frame
            xdotool mousemove $((RW_X + 300)) $((RW_Y - frame_top / 2)) click --repeat 2 --delay 80 1
            ;;
        *) "$@" ;;
    esac
    wm_has_caught_up || rw_fail "$RW_WM, $what: the window manager did not catch up"
    expect_home "$what"
}

request_own() {  # "what:command words"
    # shellcheck disable=SC2086  # the command's words
    request "${1%%:*}" ${1#*:}
}

request "resize by a program (xdotool)" xdotool windowsize "$RW_WIN" 600 400
request "resize by a program (wmctrl)" wmctrl -i -r "$RW_WIN" -e 0,-1,-1,700,500
# Every maximise before every fullscreen: fluxbox drops a window from its "above" layer when it
# maximises it after it has once been fullscreen, whoever undid that (the README's desktops).
request "maximise request" wmctrl -i -r "$RW_WIN" -b add,maximized_vert,maximized_horz
for own in "${own_maximise[@]}"; do request_own "$own"; done
request "fullscreen request" wmctrl -i -r "$RW_WIN" -b add,fullscreen
for own in "${own_fullscreen[@]}"; do request_own "$own"; done

# Above the others, not below them, and not shaded: what a window manager's menu or another
# program changed is undone once it has been reported.
on_top() {
    local state
    state=$(rw_prop _NET_WM_STATE)
    [[ " ${state//,/ } " == *" _NET_WM_STATE_ABOVE "* && "$state" != *_NET_WM_STATE_BELOW* &&
        "$state" != *_NET_WM_STATE_SHADED* ]]
}
request_state() {  # what wmctrl-change
    wmctrl -i -r "$RW_WIN" -b "$2"
    wm_has_caught_up || rw_fail "$RW_WM, $1: the window manager did not catch up"
    if rw_poll "$RW_PATIENCE" on_top && sleep 0.3 && on_top && is_home; then
        rw_ok "$RW_WM, $1: above, not below, unshaded, 1037x573 at $home_x,$home_y"
    else
        rw_fail "$RW_WM, $1: state '$(rw_prop _NET_WM_STATE)', ${RW_W}x${RW_H} at $RW_X,$RW_Y"
    fi
}
case "$RW_WM" in
    kwin | openbox | mutter)
        request_state "keep above taken off" remove,above
        request_state "keep below" add,below
        request_state "shaded" add,shaded
        request_state "below and not above at once" add,below,above
        request_state "shade toggled" toggle,shaded ;;
esac
if [[ "$RW_WM" == openbox ]]; then
    # A window holds other states besides those of its layer, in an order of the window manager's:
    # openbox lists "modal" before "shaded", so that a shade is found only further down the list.
    is_modal() { [[ "$(rw_prop _NET_WM_STATE)" == *_NET_WM_STATE_MODAL* ]]; }
    wmctrl -i -r "$RW_WIN" -b add,modal
    rw_poll "$RW_PATIENCE" is_modal || rw_fail "$RW_WM: the window was not made modal"
    request_state "shaded while modal" add,shaded
    wmctrl -i -r "$RW_WIN" -b remove,modal
fi
if [[ "$RW_WM" == kwin ]]; then
    # KWin lists what its menu offers a window: for the fixed window (its smallest and largest size
    # are its size) neither a resize nor a maximise.
    allowed=$(rw_prop _NET_WM_ALLOWED_ACTIONS)
    for action in _NET_WM_ACTION_RESIZE _NET_WM_ACTION_MAXIMIZE_HORZ _NET_WM_ACTION_MAXIMIZE_VERT; do
        rw_expect_lacks "$RW_WM: allowed actions lack ${action#_NET_WM_ACTION_}" "$allowed" "$action"
    done
    # KWin 5 offers fullscreen only to a window it may maximise, so the fixed size withholds it.
    # KWin 6 offers it to every normal window whatever its size hints, and nothing a program sets
    # through Qt changes that short of another window type (off the task bar and switcher): there
    # it is only shown, and the fullscreen requests above and below are undone there as everywhere.
    kwin_version=$(kwin_x11 --version 2>/dev/null | awk '$1 == "kwin" { print $2 }')
    if [[ "${kwin_version%%.*}" == 5 ]]; then
        rw_expect_lacks "$RW_WM $kwin_version: allowed actions lack FULLSCREEN" "$allowed" \
            _NET_WM_ACTION_FULLSCREEN
    else
        echo "note: KWin ${kwin_version:-(version unknown)} allows: $allowed"
    fi
fi

# Moved elsewhere, it stays there and goes back to the new place. A window manager puts either
# the frame's corner or the client's at the point asked for.
read_frame
xdotool windowmove "$RW_WIN" 200 100
moved() {
    rw_read_geometry &&
        [[ "$RW_X,$RW_Y" == "200,100" || "$((RW_X - frame_left)),$((RW_Y - frame_top))" == "200,100" ]]
}
rw_poll "$RW_PATIENCE" moved ||
    rw_abort "$RW_WM: the window is at $RW_X,$RW_Y, not moved to 200,100 (frame or client)"
home_x=$RW_X home_y=$RW_Y
wm_has_caught_up || rw_fail "$RW_WM, a move: the window manager did not catch up"
expect_home "a move"
request "fullscreen request after a move" wmctrl -i -r "$RW_WIN" -b add,fullscreen

rw_expect_has "$RW_WM: stays on top (_NET_WM_STATE)" "$(rw_prop _NET_WM_STATE)" _NET_WM_STATE_ABOVE
# A click on the strip of the other window left of the drill, as a user makes it the active one;
# below the drill where the drill stands at the screen's left edge.
read_frame
if ((RW_X - frame_left > 80)); then
    xdotool mousemove $((RW_X - frame_left - 40)) $((RW_Y + 200)) click 1
else
    xdotool mousemove $((RW_X + 200)) $((RW_Y + RW_H + 30)) click 1
fi
if rw_poll "$RW_PATIENCE" rw_is_active "$other"; then
    # What the screen shows where the two overlap: the drill's board, two of its answer cells.
    # (Not the stacking list: fluxbox leaves its layers out of it.)
    rw_shot over
    rw_expect_eq "$RW_WM: the drill shows above the window activated after it" \
        "$(rw_pixels over "$(rw_cell_point 3 4 20 20)" "$(rw_cell_point 4 2 20 80)")" "#BFCDDB #BFCDDB"
else
    rw_fail "$RW_WM did not activate the ordinary window on a click"
fi

rw_finish
