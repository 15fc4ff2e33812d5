#!/usr/bin/env bash
# kvadreli --keyboard, played by keys alone: Tab brings the focus from "?" to the board, the arrows
# move its ring from cell to cell, Space or Enter presses. A match, "3,2 : 0,4" (row 0, column 0)
# with "8" (row 3, column 4), and a miss, "0,084 : 0,04" (row 0, column 1) with "0,4" (row 2,
# column 4), as the screen shows them. Each key goes once the ring shows where the last one put it.
# The focused button shows a ring as plain as the cells': «?» at start, «Повторить» after the board.
# The chosen task shows its mark while the ring is on other cells, until it is matched.
#
#   keyboard_play_test.sh path/to/kvadreli

# shellcheck source=real_window_helpers.sh
# shellcheck disable=SC2317  # the conditions below run through rw_poll
source "$(dirname "$0")/real_window_helpers.sh"
# shellcheck disable=SC2034  # read by rw_start
RW_PROGRAM_ARGS=(--keyboard)
rw_start "$1"
rw_activate || rw_abort "the window did not become active"


help_button=$RW_HELP_BUTTON
repeat_button=$RW_REPEAT_BUTTON
button_ring() { rw_button_ring "$@"; }

rw_shot start
rw_expect_eq "no cell shows the ring at start (the focus is on \"?\")" "$(rw_ringed_cells start)" ""
rw_expect_eq "the focused «?» shows the ring at start" "$(button_ring start "$help_button")" ringed
rw_expect_ne "«Повторить» shows no ring at start" "$(button_ring start "$repeat_button")" ringed
task_colour=$(rw_cell_fill start 0 0)

ringed=""
ring_on() {  # row,column
    rw_shot keys && ringed=$(rw_ringed_cells keys) && [[ "$ringed" == "$1" ]]
}
# Types the key and waits for the ring to show on the cell it leads to.
key_to() {  # key row,column
    rw_key "$1"
    rw_poll "$RW_PATIENCE" ring_on "$2" ||
        rw_abort "after $1 the ring should be on $2, it is on '${ringed}'"
}

key_to Tab 0,0
rw_ok "Tab brings the ring to the board's first cell"
rw_key space
for step in Down:1,0 Down:2,0 Down:3,0 Right:3,1 Right:3,2 Right:3,3 Right:3,4; do
    key_to "${step%%:*}" "${step#*:}"
done
rw_ok "the arrows move the ring cell by cell"
rw_expect_eq "the chosen task shows its mark while the ring is elsewhere" \
    "$(rw_marked_cells keys)" "0,0"
rw_key Return
pair_turned() {
    rw_shot matched && [[ "$(rw_cell_fill matched 0 0) $(rw_cell_fill matched 3 4)" == \
        "$RW_ANSWER_COLOUR $task_colour" ]]
}
rw_poll "$RW_PATIENCE" pair_turned || true
rw_expect_eq "the pair matched by keys swaps its colours" \
    "$(rw_cell_fill matched 0 0) $(rw_cell_fill matched 3 4)" "$RW_ANSWER_COLOUR $task_colour"
rw_expect_eq "the ring stays on the answer pressed" "$(rw_ringed_cells matched)" "3,4"
rw_expect_eq "the mark goes with the match" "$(rw_marked_cells matched)" ""

for step in Up:2,4 Up:1,4 Up:0,4 Left:0,3 Left:0,2 Left:0,1; do
    key_to "${step%%:*}" "${step#*:}"
done
rw_key space
key_to Down 1,1
key_to Down 2,1
key_to Right 2,2
key_to Right 2,3
key_to Right 2,4
rw_key space
answer_red() { rw_shot missed && [[ "$(rw_cell_fill missed 2 4)" == "#FF0000" ]]; }
rw_poll "$RW_PATIENCE" answer_red || true
rw_expect_eq "the wrong answer pressed by keys turns red" "$(rw_cell_fill missed 2 4)" "#FF0000"
rw_expect_eq "the ring shows on the red cell" "$(rw_ringed_cells missed)" "2,4"

# Tab leaves the board for "Повторить", which shows the ring and Space presses: the board as at
# start.
rw_key Tab
repeat_ringed() { rw_shot repeat && [[ "$(button_ring repeat "$repeat_button")" == ringed ]]; }
rw_poll "$RW_PATIENCE" repeat_ringed || true
rw_expect_eq "Tab from the board brings the ring to «Повторить»" \
    "$(button_ring repeat "$repeat_button")" ringed
rw_expect_ne "and takes it from «?»" "$(button_ring repeat "$help_button")" ringed
rw_key space
restarted() { rw_shot again && [[ "$(rw_cell_fill again 2 4) $(rw_cell_fill again 0 0)" == \
    "$RW_ANSWER_COLOUR $task_colour" ]]; }
rw_poll "$RW_PATIENCE" restarted || true
rw_expect_eq "Tab and Space on Повторить start again" \
    "$(rw_cell_fill again 2 4) $(rw_cell_fill again 0 0)" "$RW_ANSWER_COLOUR $task_colour"

rw_finish
