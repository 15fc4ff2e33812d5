#!/usr/bin/env bash
# kvadreli --switch=5, played with Space alone, as a single switch sends it: the ring moves by
# itself, and Space goes only once the ring is seen on the cell wanted, five seconds before it
# moves on (ten on the first target after a press). A match, "3,2 : 0,4" (row 0, column 0) with
# "8" (row 3, column 4); then a miss, "0,084 : 0,04" (row 0, column 1) with "0,4" (row 2,
# column 4), the first of its candidates, chosen by a double tap 120 ms apart (a tremor), which
# presses once: the second tap, on the candidate just lit, counts for nothing.
#
# A press of the switch within half a second of its last one counts as that one; every press
# here but the double tap's second comes at least 1.5 s after the one before.
#
#   switch_play_test.sh path/to/kvadreli

# shellcheck source=real_window_helpers.sh
# shellcheck disable=SC2317  # the conditions below run through rw_poll
source "$(dirname "$0")/real_window_helpers.sh"
# shellcheck disable=SC2034  # read by rw_start
RW_PROGRAM_ARGS=(--switch=5)
rw_start "$1"
rw_activate || rw_abort "the window did not become active"

rw_shot start
task_colour=$(rw_cell_fill start 0 0)

ringed=""
ring_on() {  # row,column
    rw_shot scan && ringed=$(rw_ringed_cells scan) && [[ "$ringed" == "$1" ]]
}
# Waits for the scan to bring the ring to the cell; a round of the board and the buttons takes
# 14 steps of 5 s.
wait_ring() {  # row,column what
    rw_poll 90 ring_on "$1" || rw_abort "$2: the ring never came to $1 (last on '${ringed}')"
    rw_ok "$2: the ring is on $1"
}
last_press=0
# The switch pressed, 1.5 s after its last press at the earliest.
press() {
    local wait_us=$((last_press + 1500000 - $(rw_now_us)))
    ((wait_us > 0)) && sleep "$((wait_us / 1000000)).$(printf '%06d' $((wait_us % 1000000)))"
    rw_key space
    last_press=$(rw_now_us)
}

wait_ring 0,0 "at start, the first task"
press
# Its candidates come first: "0,4", "2,1", then "8".
wait_ring 2,4 "the task chosen, its first candidate"
wait_ring 3,4 "its answer, two steps later"
press
pair_turned() {
    rw_shot matched && [[ "$(rw_cell_fill matched 0 0) $(rw_cell_fill matched 3 4)" == \
        "$RW_ANSWER_COLOUR $task_colour" ]]
}
rw_poll "$RW_PATIENCE" pair_turned || true
rw_expect_eq "the pair matched with the switch swaps its colours" \
    "$(rw_cell_fill matched 0 0) $(rw_cell_fill matched 3 4)" "$RW_ANSWER_COLOUR $task_colour"

# The scan begins again, the solved task passed over; a double tap on it.
wait_ring 0,1 "after the match, the next task"
press
xdotool sleep 0.12 key space
wait_ring 2,4 "the double tap chose the task, its first candidate lit"
rw_shot tapped
sleep 1
rw_shot tapped_later
rw_expect_eq "the double tap's second tap pressed nothing: its candidate is not red" \
    "$(rw_cell_fill tapped_later 2 4)" "$RW_ANSWER_COLOUR"
rw_expect_eq "and the ring is still on it" "$(rw_ringed_cells tapped_later)" "2,4"
rw_expect_eq "the chosen task shows its mark" "$(rw_marked_cells tapped_later)" "0,1"
press
answer_red() { rw_shot missed && [[ "$(rw_cell_fill missed 2 4)" == "#FF0000" ]]; }
rw_poll "$RW_PATIENCE" answer_red || true
rw_expect_eq "the wrong answer pressed with the switch turns red" "$(rw_cell_fill missed 2 4)" \
    "#FF0000"
wait_ring 2,4 "after the miss, the chosen task's candidates again"

rw_finish
