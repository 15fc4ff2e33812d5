#!/usr/bin/env bash
# kvadreli --two-switches: a whole game with two switches, Space to move the ring one target on
# and Enter to press, as a two-switch interface sends them, and no timer: the ring stands still
# until Space. Each key goes once the screen shows where the last one put the ring; a switch is
# pressed again 1.5 s after its last press at the earliest (a press within half a second of the
# last one of the same switch counts as that one). The six pairs, one of them pressed with the
# keypad's Enter, then «Повторить», which the scan offers first after the win; «выход» is never
# lit.
#
#   3,2 : 0,4 (0,0)   0,084 : 0,04 (0,1)   2,4 : 0,12 (0,2)
#   0,36 : 0,9 (1,0)  0,012 : 0,6 (1,1)    0,3248 : 0,016 (2,0)
#   answers: 0,4 (2,4)  2,1 (3,3)  8 (3,4)  20 (4,2)  20,3 (4,3)  0,02 (4,4)
#
#   two_switches_play_test.sh path/to/kvadreli

# shellcheck source=real_window_helpers.sh
# shellcheck disable=SC2317  # the conditions below run through rw_poll
source "$(dirname "$0")/real_window_helpers.sh"
# shellcheck disable=SC2034  # read by rw_start
RW_PROGRAM_ARGS=(--two-switches)
rw_start "$1"
rw_activate || rw_abort "the window did not become active"

rw_shot start
task_colour=$(rw_cell_fill start 0 0)

declare -A last_press=([move]=0 [press]=0)
# A switch pressed, 1.5 s after its last press at the earliest: Space moves; Return and the
# keypad's Enter press.
switch() {  # space|Return|KP_Enter
    local role=press
    [[ "$1" == space ]] && role=move
    local wait_us=$((last_press[$role] + 1500000 - $(rw_now_us)))
    ((wait_us > 0)) && sleep "$((wait_us / 1000000)).$(printf '%06d' $((wait_us % 1000000)))"
    rw_key "$1"
    last_press[$role]=$(rw_now_us)
}
ringed=""
ring_on() {  # row,column
    rw_shot now && ringed=$(rw_ringed_cells now) && [[ "$ringed" == "$1" ]]
}
ring_at() {  # row,column what
    rw_poll "$RW_PATIENCE" ring_on "$1" || rw_abort "$2: the ring should be on $1, it is on '${ringed}'"
}
button_ringed() {  # button
    rw_shot now && [[ "$(rw_button_ring now "$1")" == ringed ]]
}

ring_at 0,0 "at start, the first task"
sleep 3
rw_shot still
rw_expect_eq "no timer: the ring stays on the first task" "$(rw_ringed_cells still)" "0,0"

# Each pair: Enter on the task (the first target), Space to its answer, Enter.
play_pair() {  # task candidates... (the cells Space leads to, the answer last)
    local task=$1
    shift
    ring_at "$task" "the next task first"
    switch Return
    local cell first=1
    for cell in "$@"; do
        if ((first)); then
            first=0
        else
            switch space
        fi
        ring_at "$cell" "Space on to $cell"
    done
}
play_pair 0,0 2,4 3,3 3,4
rw_shot chosen
rw_expect_eq "the chosen task shows its mark while the ring is on its answer" \
    "$(rw_marked_cells chosen)" "0,0"
switch Return
play_pair 0,1 2,4 3,3
switch Return
play_pair 0,2 2,4 4,2
switch Return
play_pair 1,0 2,4
switch KP_Enter
play_pair 1,1 4,3 4,4
switch Return
play_pair 2,0 4,3
switch Return

# The win: the staircases have swapped colours, no task is marked, and «Повторить» comes first.
won() {
    rw_shot won && [[ "$(rw_cell_fill won 0 0) $(rw_cell_fill won 2 0) $(rw_cell_fill won 4 4)" == \
        "$RW_ANSWER_COLOUR $RW_ANSWER_COLOUR $task_colour" ]]
}
rw_poll "$RW_PATIENCE" won || true
rw_expect_eq "all six pairs matched by Space and Enter alone" \
    "$(rw_cell_fill won 0 0) $(rw_cell_fill won 2 0) $(rw_cell_fill won 4 4)" \
    "$RW_ANSWER_COLOUR $RW_ANSWER_COLOUR $task_colour"
rw_expect_eq "no mark once matched" "$(rw_marked_cells won)" ""
rw_poll "$RW_PATIENCE" button_ringed "$RW_REPEAT_BUTTON" || true
rw_expect_eq "after the win «Повторить» comes first" \
    "$(rw_button_ring now "$RW_REPEAT_BUTTON")" ringed
switch space
rw_poll "$RW_PATIENCE" button_ringed "$RW_HELP_BUTTON" || true
rw_expect_eq "then «?»" "$(rw_button_ring now "$RW_HELP_BUTTON")" ringed
switch space
rw_poll "$RW_PATIENCE" button_ringed "$RW_REPEAT_BUTTON" || true
exit_ring=$(rw_button_ring now "$RW_EXIT_BUTTON")
rw_expect_eq "then «Повторить» again, never «выход»" \
    "$(rw_button_ring now "$RW_REPEAT_BUTTON") ${exit_ring%%:*}" "ringed not ringed"
switch Return
restarted() { rw_shot again && [[ "$(rw_cell_fill again 0 0)" == "$task_colour" ]]; }
rw_poll "$RW_PATIENCE" restarted || true
rw_expect_eq "Enter on «Повторить» starts again" "$(rw_cell_fill again 0 0)" "$task_colour"
ring_at 0,0 "after «Повторить», the first task"
rw_ok "the game played by two switches"

rw_finish
