#!/usr/bin/env bash
# The desktop entry's actions start the program in their modes: the command line is taken from
# the entry as a menu takes it. "keyboard": Tab brings the focus ring to the board. "switch" and
# "switch-slow": the ring shows on the board by itself and moves on without a key. "two-switches":
# the ring shows on the first task and stays there until Space moves it on.
#
#   desktop_action_test.sh path/to/kvadreli keyboard|switch|switch-slow|two-switches

# shellcheck source=real_window_helpers.sh
# shellcheck disable=SC2317  # the conditions below run through rw_poll
source "$(dirname "$0")/real_window_helpers.sh"
action=$2
entry=$(dirname "$0")/../../../packaging/ru.kvadreli.Kvadreli.desktop
exec_line=$(awk -v group="[Desktop Action $action]" '
    /^\[/ { inside = ($0 == group); next }
    inside && /^Exec=/ { print substr($0, 6); exit }' "$entry")
read -r -a words <<<"$exec_line"
[[ "${words[0]:-}" == kvadreli ]] || { echo "FAIL: action $action runs '$exec_line'" >&2; exit 1; }
echo "note: action $action: $exec_line"
# shellcheck disable=SC2034  # read by rw_start
RW_PROGRAM_ARGS=("${words[@]:1}")
rw_start "$1"
rw_activate || rw_abort "the window did not become active"

ringed=""
ring_on() {  # row,column
    rw_shot now && ringed=$(rw_ringed_cells now) && [[ "$ringed" == "$1" ]]
}

case $action in
keyboard)
    rw_shot start
    rw_expect_eq "no ring before a key" "$(rw_ringed_cells start)" ""
    rw_key Tab
    rw_poll "$RW_PATIENCE" ring_on 0,0 || true
    rw_expect_eq "Tab brings the ring to the board" "$ringed" "0,0"
    ;;
switch | switch-slow)
    # The scan goes at its default pace here (or the slow one), which a loaded machine's screenshots may outlast:
    # any task cell the ring is seen on by itself will do, then a move to another cell.
    ring_on_a_task() {
        rw_shot now && ringed=$(rw_ringed_cells now) &&
            [[ " 0,0 0,1 0,2 1,0 1,1 2,0 " == *" $ringed "* ]]
    }
    if rw_poll "$RW_PATIENCE" ring_on_a_task; then
        rw_ok "the ring shows on a task by itself: $ringed"
    else
        rw_fail "the ring shows on a task by itself: got '$ringed'"
    fi
    first=$ringed
    ring_moved() {
        rw_shot now && ringed=$(rw_ringed_cells now) && [[ -n "$ringed" && "$ringed" != "$first" ]]
    }
    if rw_poll "$RW_PATIENCE" ring_moved; then
        rw_ok "and moves on without a key: $ringed"
    else
        rw_fail "and moves on without a key: still '$ringed'"
    fi
    ;;
two-switches)
    rw_poll "$RW_PATIENCE" ring_on 0,0 || true
    rw_expect_eq "the ring shows on the first task" "$ringed" "0,0"
    sleep 2
    rw_shot later
    rw_expect_eq "and stays there without a key" "$(rw_ringed_cells later)" "0,0"
    rw_key space
    rw_poll "$RW_PATIENCE" ring_on 0,1 || true
    rw_expect_eq "Space moves it on" "$ringed" "0,1"
    ;;
*) rw_abort "no action '$action'" ;;
esac

rw_finish
