#!/usr/bin/env bash
# The "?" button lays the help panel over the left part of the board, white, hiding what lies
# under it and nothing else; its "закрыть" button takes it away and the board shows as before.
#
#   help_panel_test.sh path/to/kvadreli

# shellcheck source=real_window_helpers.sh
# shellcheck disable=SC2317  # the conditions below run through rw_poll
source "$(dirname "$0")/real_window_helpers.sh"
rw_start "$1"

board="8 28 832 540"      # the board frame GB3 in the client area
panel="16 154 516 304"    # the help panel GroupBox29, shown
# The panel's own controls, each with a few pixels' margin for the glyphs' overhang, and its
# outline: the rest of it must be bare white.
panel_inside="19 157 510 298"
heading="20 158 80 31"     # Label14 "справка"
text="28 206 476 118"      # Label15, the instructions
close_button="380 398 110 38"  # BitBtn2 "закрыть"

# Task cell 4 (row 1, column 0) lies in the panel's top-left corner: three points of its fill
# that neither its own text nor the panel's controls cover.
cell4_points() {
    rw_pixels "$1" "$(rw_cell_point 1 0 150 10)" "$(rw_cell_point 1 0 150 45)" \
        "$(rw_cell_point 1 0 10 90)"
}

rw_shot before
task_colour=$(cell4_points before)
task_colour=${task_colour%% *}
rw_expect_eq "task cell 4 shows its fill before the help" "$(cell4_points before)" \
    "$task_colour $task_colour $task_colour"
rw_expect_ne "task cell 4 is not white before the help" "$task_colour" "#FFFFFF"

# "?": BitBtn1 at 8,32 in the help box GroupBox28 (8,14), in the score column GroupBox27 (846,38).
rw_click $((846 + 8 + 8 + 15)) $((38 + 14 + 32 + 15))
white3="#FFFFFF #FFFFFF #FFFFFF"
panel_shown() { rw_shot shown && [[ "$(cell4_points shown)" == "$white3" ]]; }
rw_poll "$RW_PATIENCE" panel_shown || true
rw_expect_eq "white where task cell 4 was" "$(cell4_points shown)" "$white3"
rw_expect_eq "nothing of the board shows through the panel" \
    "$(rw_colours shown "$panel_inside" "$heading" "$text" "$close_button")" "#FFFFFF"
rw_expect_eq "the board outside the panel is unchanged" \
    "$(rw_signature shown "$board" "$panel")" "$(rw_signature before "$board" "$panel")"

# "закрыть": BitBtn2 at 368,248 in the panel.
rw_click $((16 + 368 + 51)) $((154 + 248 + 15))
board_before=$(rw_signature before "$board")
panel_hidden() { rw_shot hidden && [[ "$(rw_signature hidden "$board")" == "$board_before" ]]; }
rw_poll "$RW_PATIENCE" panel_hidden || true
rw_expect_eq "the whole board shows as before once the panel is closed" \
    "$(rw_signature hidden "$board")" "$board_before"

rw_finish
