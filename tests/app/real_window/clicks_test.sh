#!/usr/bin/env bash
# Clicks that must not count, or count once, as the screen and the counters show them:
#   - a press on a task released over an answer does nothing: the board stays as it was, and a
#     click on that answer afterwards is a miss (no task was chosen), not a match;
#   - clicks and a double click on the open help panel, over the tasks it covers, never reach
#     them: once it is closed, the answer of a covered task is a miss, not a match;
#   - a double click on a task and one on its answer match the pair once: the counters show two
#     matches and two misses then, not a third miss from a second click on the matched answer.
# The counters are read by comparing the two panels, which show the same digest when they show
# the same number.
#
#   clicks_test.sh path/to/kvadreli

# shellcheck source=real_window_helpers.sh
# shellcheck disable=SC2317  # the conditions below run through rw_poll
source "$(dirname "$0")/real_window_helpers.sh"
rw_start "$1"

board="8 28 832 540"
# The counters, as "same" when both show the same number, else "differ".
counters() { [[ "$(rw_counter "$1" matches)" == "$(rw_counter "$1" misses)" ]] && echo same || echo differ; }
# The desktop's double-click time, which these sessions leave at its default: Qt's 400 ms on
# X11, Windows' 500 ms under Wine. Separate clicks go three times the longer apart, a double
# click's two a third of the shorter.
separate() { sleep 1.5; }
double_click_at() {  # x y
    xdotool mousemove --window "$RW_WIN" "$1" "$2" click --repeat 2 --delay 133 1
}
cell_centre() {  # row column -> x y
    local point
    point=$(rw_cell_point "$1" "$2" 20 20)
    echo "${point%,*} ${point#*,}"
}

rw_shot start
task_colour=$(rw_cell_fill start 0 0)
rw_expect_eq "the counters show the same at start (0)" "$(counters start)" same

# A press on task 0,0 moved over answer 3,4 and released there.
read -r x0 y0 <<<"$(cell_centre 0 0)"
read -r x1 y1 <<<"$(cell_centre 3 4)"
xdotool mousemove --window "$RW_WIN" "$x0" "$y0" mousedown 1 sleep 0.2 \
    mousemove --window "$RW_WIN" $(((x0 + x1) / 2)) $(((y0 + y1) / 2)) sleep 0.2 \
    mousemove --window "$RW_WIN" "$x1" "$y1" sleep 0.2 mouseup 1
# Nothing to wait for: the state it must keep is the one it has. What comes next shows any
# change it made.
separate
rw_shot dragged
rw_expect_eq "a press released over another cell leaves the board as it was" \
    "$(rw_signature dragged "$board")" "$(rw_signature start "$board")"
rw_click_cell 3 4 20 20
red() { rw_shot "$1" && [[ "$(rw_cell_fill "$1" "$2" "$3")" == "#FF0000" ]]; }
rw_poll "$RW_PATIENCE" red after_drag 3 4 || true
rw_expect_eq "the answer clicked afterwards is a miss: the press chose no task" \
    "$(rw_cell_fill after_drag 3 4)" "#FF0000"
rw_expect_eq "the task pressed keeps its colour" "$(rw_cell_fill after_drag 0 0)" "$task_colour"
separate
# Now a match of that pair: one match, one miss.
rw_click_cell 0 0 20 15
separate
rw_click_cell 3 4 80 50
matched() { rw_shot matched && [[ "$(rw_cell_fill matched 0 0)" == "$RW_ANSWER_COLOUR" ]]; }
rw_poll "$RW_PATIENCE" matched || true
rw_expect_eq "the pair then matches" "$(rw_cell_fill matched 0 0) $(rw_cell_fill matched 3 4)" \
    "$RW_ANSWER_COLOUR $task_colour"
rw_expect_eq "one match and one miss: the counters show the same (1)" "$(counters matched)" same
rw_expect_ne "and not what they showed at start" "$(rw_counter matched matches)" \
    "$(rw_counter start matches)"
separate

# The help panel over the tasks of rows 1 and 2 in columns 0 and 1: a double click over task 1,1
# and a click over task 2,0 (bare panel), then a click over task 1,0 (on the panel's text), whose
# answer is clicked once the panel is closed.
rw_click $((846 + 8 + 8 + 15)) $((38 + 14 + 32 + 15))
panel_open() { rw_shot help && [[ "$(rw_cell_fill help 1 0)" == "#FFFFFF" ]]; }
rw_poll "$RW_PATIENCE" panel_open || rw_abort "the help panel did not open"
read -r x y <<<"$(rw_cell_point 1 1 60 10 | tr , ' ')"
double_click_at "$x" "$y"
separate
rw_click_cell 2 0 20 80
separate
rw_click_cell 1 0 130 80
separate
rw_shot help_clicked
rw_expect_eq "clicks on the panel change nothing on it" "$(rw_signature help_clicked "$board")" \
    "$(rw_signature help "$board")"
# "закрыть": BitBtn2 at 368,248 in the panel.
rw_click $((16 + 368 + 51)) $((154 + 248 + 15))
panel_closed() { rw_shot closed && [[ "$(rw_signature closed "$board")" == "$(rw_signature matched "$board")" ]]; }
rw_poll "$RW_PATIENCE" panel_closed || true
rw_expect_eq "once it is closed the board is as before it opened" \
    "$(rw_signature closed "$board")" "$(rw_signature matched "$board")"
separate
# The answer of task 1,0 ("0,4" at 2,4): a miss, as no task is chosen.
rw_click_cell 2 4 20 20
rw_poll "$RW_PATIENCE" red after_help 2 4 || true
rw_expect_eq "the answer of a task clicked through the panel is a miss" "$(rw_cell_fill after_help 2 4)" \
    "#FF0000"
rw_expect_eq "one match and two misses: the counters differ" "$(counters after_help)" differ
separate

# A double click on task 0,1, then one on its answer 3,3 ("2,1").
read -r x y <<<"$(cell_centre 0 1)"
double_click_at "$x" "$y"
separate
read -r x y <<<"$(cell_centre 3 3)"
double_click_at "$x" "$y"
doubled() { rw_shot doubled && [[ "$(rw_cell_fill doubled 0 1)" == "$RW_ANSWER_COLOUR" ]]; }
rw_poll "$RW_PATIENCE" doubled || true
separate
rw_shot doubled
rw_expect_eq "double clicks on a task and its answer match them" \
    "$(rw_cell_fill doubled 0 1) $(rw_cell_fill doubled 3 3)" "$RW_ANSWER_COLOUR $task_colour"
rw_expect_eq "once: two matches and two misses, the counters show the same (2)" \
    "$(counters doubled)" same
rw_expect_ne "and not what they showed after one of each" "$(rw_counter doubled matches)" \
    "$(rw_counter matched matches)"

rw_finish
