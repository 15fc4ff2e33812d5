#!/usr/bin/env bash
# Playing with the mouse, as the screen shows it. A right pair, task "3,2 : 0,4" (row 0, column 0)
# and its answer "8" (row 3, column 4), loses its texts and the two cells swap colours; a wrong
# answer, "0,4" (row 2, column 4) for task "0,084 : 0,04" (row 0, column 1), turns pure red with
# its text kept. Nothing else on the board changes.
#
#   match_colours_test.sh path/to/kvadreli

# shellcheck source=real_window_helpers.sh
# shellcheck disable=SC2317  # the conditions below run through rw_poll
source "$(dirname "$0")/real_window_helpers.sh"
rw_start "$1"

answer_colour="#BFCDDB"  # the inactive title bar's colour, which answer cells start with
board="8 28 832 540"      # the board frame GB3 in the client area

# Two points of a cell's fill, clear of its outline and of its text (which lies 39 to 61 down).
fill_of() {  # shot row column
    rw_pixels "$1" "$(rw_cell_point "$2" "$3" 6 10)" "$(rw_cell_point "$2" "$3" 150 85)"
}
# The band across the cell where its text lies.
text_band_colours() {  # shot row column
    local x y _w _h
    read -r x y _w _h <<<"$(rw_cell_rect "$2" "$3")"
    rw_colours "$1" "$((x + 3)) $((y + 39)) 154 22"
}
# A band with its text shows the text's colours besides the fill.
expect_text() {  # what shot row column
    local count
    count=$(wc -w <<<"$(text_band_colours "$2" "$3" "$4")")
    if ((count > 1)); then rw_ok "$1"; else rw_fail "$1: its text band is a single colour"; fi
}

rw_shot start
task_colour=$(fill_of start 0 0)
task_colour=${task_colour%% *}
rw_expect_eq "task cell's fill at start is even" "$(fill_of start 0 0)" "$task_colour $task_colour"
for unwanted in "#FFFFFF" "$answer_colour" "#FF0000"; do
    rw_expect_ne "task cell's fill at start, the button face, is not $unwanted" "$task_colour" \
        "$unwanted"
done
rw_expect_eq "answer cell's fill at start" "$(fill_of start 3 4)" "$answer_colour $answer_colour"
expect_text "task cell shows its text at start" start 0 0
expect_text "answer cell shows its text at start" start 3 4

# The task by the empty part of its cell, the answer by its text.
rw_click_cell 0 0 20 15
rw_click_cell 3 4 80 50

pair_turned() {
    rw_shot matched && [[ "$(fill_of matched 0 0)" == "$answer_colour $answer_colour" &&
        "$(fill_of matched 3 4)" == "$task_colour $task_colour" ]]
}
rw_poll "$RW_PATIENCE" pair_turned || true
rw_expect_eq "matched task cell takes the answer colour" "$(fill_of matched 0 0)" \
    "$answer_colour $answer_colour"
rw_expect_eq "matched answer cell takes the task colour" "$(fill_of matched 3 4)" \
    "$task_colour $task_colour"
# Texts gone: inside its outline each cell is one colour, its text's band included.
rw_expect_eq "matched task cell is one colour inside" \
    "$(rw_colours matched "$(rw_cell_inside 0 0)")" "$answer_colour"
rw_expect_eq "matched answer cell is one colour inside" \
    "$(rw_colours matched "$(rw_cell_inside 3 4)")" "$task_colour"
rw_expect_eq "the rest of the board is as it was" \
    "$(rw_signature matched "$board" "$(rw_cell_rect 0 0)" "$(rw_cell_rect 3 4)")" \
    "$(rw_signature start "$board" "$(rw_cell_rect 0 0)" "$(rw_cell_rect 3 4)")"

# A miss: the task by its text, a wrong answer by the empty part of its cell.
rw_click_cell 0 1 70 50
rw_click_cell 2 4 20 85

answer_red() { rw_shot missed && [[ "$(fill_of missed 2 4)" == "#FF0000 #FF0000" ]]; }
rw_poll "$RW_PATIENCE" answer_red || true
rw_expect_eq "wrong answer cell turns pure red" "$(fill_of missed 2 4)" "#FF0000 #FF0000"
missed_colours=$(rw_colours missed "$(rw_cell_inside 2 4)")
rw_expect_lacks "no patch of the old colour is left in the red cell" "$missed_colours" \
    "$answer_colour"
expect_text "red cell keeps its text" missed 2 4
rw_expect_eq "the task chosen before the miss keeps its colour" "$(fill_of missed 0 1)" \
    "$task_colour $task_colour"
rw_expect_eq "the rest of the board is as after the match" \
    "$(rw_signature missed "$board" "$(rw_cell_rect 2 4)")" \
    "$(rw_signature matched "$board" "$(rw_cell_rect 2 4)")"

rw_finish
