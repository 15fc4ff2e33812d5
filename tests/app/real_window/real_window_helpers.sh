# Sourced by the real-window tests: they run the built program in a private X session with a
# window manager (openbox unless RW_WM names another) and drive it from outside, the way a pupil's
# desktop does: xdotool for the mouse and keyboard, xprop and xwininfo for what the program tells
# the window manager, ImageMagick for what the screen shows.
#
#   source "$(dirname "$0")/real_window_helpers.sh"
#   RW_WM=icewm RW_SCREEN=1024x768            # optional, before rw_start
#   RW_PROGRAM_ENV=(QT_SCALE_FACTOR=1.25)      # optional: added to the program's environment
#   RW_PROGRAM_ARGS=(--keyboard)               # optional: the program's command line
#   RW_SLOW_WM=1                               # optional: the window manager frames the window
#                                              # only a second after the program has shown it
#   rw_start /path/to/kvadreli     # X session, program, its window found, managed and painted
#   rw_click 100 80                # client-area coordinates, as the window lays itself out
#   rw_shot before; rw_pixels before 20,60 600,400
#   rw_expect_eq "what" "$actual" "$expected"
#   rw_finish                      # exit status: 0 if every expectation held
#
# A Windows build (a program whose name ends in .exe: a path on this machine, or a Windows path in
# a prefix that RW_BEFORE_PROGRAM has installed it into) runs under Wine, in a fresh prefix of the
# test's own (tests/lib/wine_prefix.sh), made once the X session is up; the same checks then hold
# for it. It is started through on_windows, which on Windows itself would start it directly.
#
# Every check reports "ok:" or "FAIL:" and the test goes on, so that one run shows all that is
# wrong; rw_abort is for the cases where going on makes no sense. A failure ends with a report of
# the program's and the window manager's processes and output and the program's windows as the X
# server has them (xsession_report). Everything started here is ended again by its PID when the
# script exits. With RW_DEBUG=1 in the environment a failure report adds the server's whole
# window tree and the X server's output.

set -u

# shellcheck source=../../lib/test_env.sh
source "$(cd "$(dirname "${BASH_SOURCE[0]}")/../../lib" && pwd)/test_env.sh"
# The script's own arguments: this file is sourced without any.
test_env_enter "$@"
# shellcheck source=../../lib/xsession.sh
source "$(cd "$(dirname "${BASH_SOURCE[0]}")/../../lib" && pwd)/xsession.sh"
# shellcheck source=../../lib/wine_prefix.sh
source "$(cd "$(dirname "${BASH_SOURCE[0]}")/../../lib" && pwd)/wine_prefix.sh"

RW_PROGRAM=""
# The session and the program's environment; a test changes them after sourcing, before rw_start.
RW_WM=openbox
RW_SCREEN=1280x800
RW_PROGRAM_ENV=()
RW_PROGRAM_ARGS=()
RW_PID=""       # the program, while it runs
RW_STATUS=""    # its exit status, once rw_wait_exit has seen it end
RW_WIN=""       # its client window (decimal id, as xdotool prints it)
RW_DIR=""       # screenshots and the program's output
RW_FAILURES=0
RW_X=0 RW_Y=0 RW_W=0 RW_H=0   # client area on the screen; rw_read_geometry refreshes them
RW_OTHER_PIDS=()              # helper clients a test started (rw_spawn)
RW_MASKS=()                   # set by rw_masks
RW_BEFORE_PROGRAM=""          # a command rw_start runs once the session is up, before the program
RW_SLOW_WM=""                 # seconds the window manager stands still while the program shows
# How long to wait for something that should happen at once, before calling it a failure. Only a
# failing or very slow run waits that long; machines running many tests at once can be very slow.
RW_PATIENCE=20

rw_fail() {
    echo "FAIL: $*" >&2
    RW_FAILURES=$((RW_FAILURES + 1))
}

rw_abort() {
    echo "FAIL: $*" >&2
    RW_FAILURES=$((RW_FAILURES + 1))
    rw_finish
}

rw_ok() { echo "ok: $*"; }

rw_expect_eq() {  # what actual expected
    if [[ "$2" == "$3" ]]; then rw_ok "$1"; else rw_fail "$1: got '$2', expected '$3'"; fi
}

rw_expect_ne() {  # what actual unwanted
    if [[ "$2" != "$3" ]]; then rw_ok "$1"; else rw_fail "$1: got '$2'"; fi
}

# The list (words separated by spaces or commas) holds, or does not hold, the word.
rw_expect_has() {  # what list word
    if [[ " ${2//,/ } " == *" $3 "* ]]; then rw_ok "$1"; else rw_fail "$1: no '$3' in '$2'"; fi
}

rw_expect_lacks() {  # what list word
    if [[ " ${2//,/ } " != *" $3 "* ]]; then rw_ok "$1"; else rw_fail "$1: '$3' in '$2'"; fi
}

rw_finish() {
    local pid
    if ((RW_FAILURES > 0)); then
        echo "$RW_FAILURES check(s) failed" >&2
        [[ -z "$RW_PID" && -n "$RW_STATUS" ]] &&
            echo "--- the program ended with status $RW_STATUS" >&2
        xsession_report "$RW_PID" "${RW_DIR:+$RW_DIR/program.log}"
        for pid in "${RW_OTHER_PIDS[@]}"; do
            xsession_report_process "a helper client" "$pid" >&2
        done
        if [[ -n "$RW_DIR" && -s "$RW_DIR/others.log" ]]; then
            echo "--- the helper clients' output (the last 20 lines):" >&2
            tail -n 20 "$RW_DIR/others.log" >&2
        fi
        if [[ -n "${RW_DEBUG:-}" ]]; then
            echo "--- DISPLAY=$DISPLAY program=${RW_PID:-ended} window=$RW_WIN" >&2
            xwininfo -root -tree >&2
            cat "$XSESSION_DIR/xvfb.log" >&2
        fi
        exit 1
    fi
    exit 0
}

rw_cleanup() {
    local pid
    if [[ -n "$RW_PID" ]]; then
        kill "$RW_PID" 2>/dev/null
        wait "$RW_PID" 2>/dev/null
    fi
    for pid in "${RW_OTHER_PIDS[@]}"; do
        kill "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
    done
    wine_prefix_remove
    xsession_stop
    [[ -n "$RW_DIR" ]] && rm -rf "$RW_DIR"
    return 0
}

# The exit status of a test that cannot run here (ctest's SKIP_RETURN_CODE).
RW_SKIPPED=77

rw_require_tools() {
    local tool missing=() wm_command=$RW_WM
    if [[ "$RW_WM" == kwin ]]; then
        wm_command=kwin_x11
        # KWin comes with KDE's frameworks: a test group may leave it out where they are not
        # wanted, and then its tests are skipped (scripts/install-deps test installs it).
        if ! command -v kwin_x11 >/dev/null; then
            echo "SKIP: no kwin_x11 (package kwin-x11)" >&2
            exit "$RW_SKIPPED"
        fi
    fi
    for tool in Xvfb "$wm_command" xdotool xprop xwininfo xmessage wmctrl import convert; do
        command -v "$tool" >/dev/null || missing+=("$tool")
    done
    if ((${#missing[@]} > 0)); then
        echo "FAIL: missing ${missing[*]}; scripts/install-deps test installs them" >&2
        exit 1
    fi
}

# Microseconds since the epoch; the separator of EPOCHREALTIME follows the locale.
rw_now_us() { echo "${EPOCHREALTIME//[.,]/}"; }

# Runs the command every 50 ms until it succeeds or the seconds have passed; fails in that case.
rw_poll() {  # seconds command...
    local deadline=$(($(rw_now_us) + ${1%.*} * 1000000))
    shift
    while true; do
        "$@" && return 0
        (($(rw_now_us) > deadline)) && return 1
        sleep 0.05
    done
}

# Starts a helper X client in the background; it is ended by its PID on exit.
rw_spawn() {
    "$@" >>"$RW_DIR/others.log" 2>&1 &
    RW_OTHER_PIDS+=("$!")
}

# An ordinary window without buttons, 1100 x 640 at 40, 40: as large as the drill's and over it,
# a strip of it showing left of the drill. Waits until the window manager has framed it; its id
# is left in RW_ORDINARY_WIN. xmessage does not publish its process, so it is found by its class.
RW_ORDINARY_WIN=""
rw_find_ordinary_window() {
    RW_ORDINARY_WIN=$(xdotool search --onlyvisible --class '^Xmessage$' 2>/dev/null | head -n 1)
    [[ -n "$RW_ORDINARY_WIN" ]] &&
        xprop -id "$RW_ORDINARY_WIN" _NET_FRAME_EXTENTS 2>/dev/null | grep -q ' = '
}
rw_spawn_ordinary_window() {  # [geometry, 1100x640+40+40 unless given]
    rw_spawn xmessage -buttons "" -geometry "${1:-1100x640+40+40}" "an ordinary window"
    rw_poll "$RW_PATIENCE" rw_find_ordinary_window || rw_abort "the ordinary window did not show"
}

# --- the program and its window ---------------------------------------------------------------

rw_find_window() {
    if ! rw_is_running; then
        wait "$RW_PID"
        RW_STATUS=$?
        RW_PID=""
        # A Windows program whose DLL is missing: Wine's loader names it.
        local missing
        missing=$(sed -n 's/.*err:module:import_dll Library \([^ ]*\) .*/\1/p' \
            "$RW_DIR/program.log" | sort -u | xargs)
        [[ -n "$missing" ]] && rw_fail "Windows could not load $missing (missing, or a DLL it needs is)"
        rw_abort "the program ended with status $RW_STATUS before it showed a window"
    fi
    RW_WIN=$(xdotool search --onlyvisible --pid "$RW_PID" 2>/dev/null | head -n 1)
    [[ -n "$RW_WIN" ]]
}

# The window manager has taken the window once it has put its frame around it.
rw_is_managed() { xprop -id "$RW_WIN" _NET_FRAME_EXTENTS 2>/dev/null | grep -q ' = '; }

rw_read_geometry() {
    local info
    info=$(xwininfo -id "$RW_WIN") || return 1
    RW_X=$(awk '/Absolute upper-left X:/ {print $4}' <<<"$info")
    RW_Y=$(awk '/Absolute upper-left Y:/ {print $4}' <<<"$info")
    RW_W=$(awk '/^ *Width:/ {print $2}' <<<"$info")
    RW_H=$(awk '/^ *Height:/ {print $2}' <<<"$info")
}

# Painted and settled: the client area shows more than a plain fill, the same in two shots running,
# and the window stands in the same place for both. The place is read afresh for every shot: a
# program may move its window once the window manager has framed it, and a shot of where the
# window no longer is shows whatever lies there, such as a task bar's clock and load meters, which
# never settle.
RW_LAST_SIGNATURE=""
rw_is_painted() {
    rw_read_geometry || return 1
    rw_shot settle || return 1
    local colours signature
    read -r colours signature < <(convert "$RW_DIR/settle.ppm" -format '%k %#' info:)
    signature="${RW_W}x${RW_H}+${RW_X}+${RW_Y} $signature"
    [[ "$colours" -gt 2 && "$signature" == "$RW_LAST_SIGNATURE" ]] && return 0
    RW_LAST_SIGNATURE=$signature
    return 1
}

# Starts an X session with the window manager running and ready, on a new server if it could not
# start.
rw_start_session() {
    local attempt
    for attempt in 1 2 3; do
        xsession_start --wm "$RW_WM" --screen "$RW_SCREEN" ||
            { echo "FAIL: no X session" >&2; exit 1; }
        # The window manager claims the screen early in its start-up; the program must not show
        # before that, or it would be taken over where it already stands.
        rw_poll "$RW_PATIENCE" rw_wm_ready && return 0
        echo "note: $RW_WM did not start on $DISPLAY (attempt $attempt):" >&2
        cat "$XSESSION_DIR/wm.log" >&2
        xsession_stop
    done
    echo "FAIL: $RW_WM did not start" >&2
    exit 1
}

rw_wm_ready() {
    kill -0 "$XSESSION_WM_PID" 2>/dev/null &&
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

# A window manager that is slow to take a new window (a loaded school machine, a desktop's shell
# starting up): it stands still from before the program starts until a while after the program
# has made its window and asked for it to be shown, so that the program meets the window system's
# first reports without a frame around its window, and only then frames it.
rw_slow_wm() {
    rw_has_made_window() {
        rw_is_running && [[ -n "$(xdotool search --pid "$RW_PID" 2>/dev/null)" ]]
    }
    rw_poll "$RW_PATIENCE" rw_has_made_window || echo "note: the program made no window" >&2
    sleep "$RW_SLOW_WM"
    kill -CONT "$XSESSION_WM_PID"
}

rw_start() {  # program
    RW_PROGRAM=$1
    local windows=""
    [[ "$RW_PROGRAM" == *.exe ]] && windows=1
    [[ -n "$windows" || -x "$RW_PROGRAM" ]] ||
        { echo "FAIL: no program at '$RW_PROGRAM'" >&2; exit 1; }
    rw_require_tools
    rw_start_session
    RW_DIR=$(mktemp -d)
    trap rw_cleanup EXIT
    mkdir -m 700 "$RW_DIR/runtime"
    if [[ -n "$windows" ]]; then
        wine_prefix_make || rw_abort "no Wine prefix"
    fi
    if [[ -n "$RW_BEFORE_PROGRAM" ]]; then $RW_BEFORE_PROGRAM; fi
    [[ -n "$RW_SLOW_WM" ]] && kill -STOP "$XSESSION_WM_PID"
    # The program draws in the X session, at its own pixel sizes, in its own style, and with no
    # assistive technology (no session bus to find one on): a screen reader would change its
    # keyboard behaviour. A Windows program takes the X session through Wine, which starts it
    # as this process (so its window is found by the process as any other's).
    local platform=(QT_QPA_PLATFORM=xcb) launch=("$RW_PROGRAM")
    if [[ -n "$windows" ]]; then
        [[ -f "$(unix_path "$RW_PROGRAM" 2>/dev/null)" ]] ||
            rw_abort "no program at '$RW_PROGRAM' in the Wine prefix"
        platform=()
        launch=("${WINDOWS_RUN[@]}" "$RW_PROGRAM")
    fi
    env -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS -u QT_FONT_DPI -u QT_STYLE_OVERRIDE \
        -u QT_LINUX_ACCESSIBILITY_ALWAYS_ON -u QT_QPA_PLATFORM \
        DBUS_SESSION_BUS_ADDRESS="unix:path=$RW_DIR/no-bus" XDG_RUNTIME_DIR="$RW_DIR/runtime" \
        "${platform[@]}" "${RW_PROGRAM_ENV[@]}" \
        "${launch[@]}" "${RW_PROGRAM_ARGS[@]}" >"$RW_DIR/program.log" 2>&1 &
    RW_PID=$!
    [[ -n "$RW_SLOW_WM" ]] && rw_slow_wm
    # The window shows once the window manager has framed it: late when it is slow to start.
    rw_poll "$RW_PATIENCE" rw_find_window ||
        rw_abort "the program showed no window within $RW_PATIENCE s"
    rw_poll "$RW_PATIENCE" rw_is_managed ||
        rw_abort "$RW_WM did not frame the window within $RW_PATIENCE s"
    rw_read_geometry || rw_abort "the window has no geometry"
    rw_poll "$RW_PATIENCE" rw_is_painted ||
        rw_abort "the window was not painted within $RW_PATIENCE s"
}

rw_is_running() {
    local state
    [[ -r "/proc/$RW_PID/stat" ]] || return 1
    # The third field is the state; a process that has ended but not been waited for is Z.
    read -r _ _ state _ 2>/dev/null <"/proc/$RW_PID/stat" || return 1
    [[ "$state" != Z ]]
}

rw_has_ended() { ! rw_is_running; }

# Waits up to the seconds for the program to end; sets RW_STATUS to its exit status.
rw_wait_exit() {  # seconds
    rw_poll "$1" rw_has_ended || return 1
    wait "$RW_PID"
    RW_STATUS=$?
    RW_PID=""
}

# The answers' colour at start: the fixed inactive-title-bar blue-grey of a desktop without one.
RW_ANSWER_COLOUR="#BFCDDB"
# A cell's fill in a screenshot, read in its lower right, clear of its text and its focus ring.
rw_cell_fill() {  # shot row column
    rw_pixels "$1" "$(rw_cell_point "$2" "$3" 150 85)"
}

# Clicks «выход» (BitBtn6 at 8,488 in the score column GroupBox27 at 846,38, 169 by 30) and
# expects the program to end with status 0 within the seconds.
rw_exit_by_button() {  # seconds
    rw_click $((846 + 8 + 84)) $((38 + 488 + 15))
    if rw_wait_exit "$1"; then
        rw_expect_eq "exit status after «выход»" "$RW_STATUS" 0
    else
        rw_fail "the program still runs $1 s after «выход»"
    fi
}

# The active window according to the window manager, as a decimal id.
rw_active_window() {
    local id
    # The first id listed (xfwm4 lists a second one, 0x0).
    id=$(xprop -root _NET_ACTIVE_WINDOW | sed 's/.*# //; s/,.*//')
    [[ "$id" == 0x* ]] && echo $((id))
}

rw_is_active() { [[ "$(rw_active_window)" == "${1:-$RW_WIN}" ]]; }

# Whether the window manager stacks the program's window above the other one (decimal id).
rw_is_above() {  # other
    local stacking mine=-1 theirs=-1 i=0 id
    # Bottom first.
    stacking=$(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,/ /g')
    for id in $stacking; do
        (($((id)) == RW_WIN)) && mine=$i
        (($((id)) == $1)) && theirs=$i
        i=$((i + 1))
    done
    ((mine >= 0 && theirs >= 0 && mine > theirs))
}

# The property's value as xprop prints it after " = " (empty when unset).
rw_prop() {  # property [xprop options...]
    local property=$1
    shift
    xprop -id "$RW_WIN" "$@" "$property" | sed -n 's/^[^=]* = //p'
}

# --- input ------------------------------------------------------------------------------------

# A click of the primary button at a point of the client area.
rw_click() {  # x y
    xdotool mousemove --window "$RW_WIN" "$1" "$2" click 1
}

# --- pixels -----------------------------------------------------------------------------------

# A screenshot of the client area as the screen shows it, windows above it included.
rw_shot() {  # name
    import -window root -crop "${RW_W}x${RW_H}+${RW_X}+${RW_Y}" +repage "$RW_DIR/$1.ppm"
}

# The colours (#RRGGBB) of the points x,y of a screenshot, separated by spaces.
rw_pixels() {  # shot x,y...
    local shot=$1 format="" point
    shift
    for point in "$@"; do format+="%[hex:p{$point}] "; done
    local hex out=()
    for hex in $(convert "$RW_DIR/$shot.ppm" -format "$format" info:); do
        # A 16-bit ImageMagick prints each channel twice over: keep one of each pair.
        ((${#hex} == 12)) && hex=${hex:0:2}${hex:4:2}${hex:8:2}
        out+=("#$hex")
    done
    echo "${out[*]}"
}

# Rectangles are given as "x y width height" in the client area.

# Sets RW_MASKS to the ImageMagick arguments that paint the rectangles (in the current fill).
rw_masks() {  # rectangle...
    local rect x y w h
    RW_MASKS=()
    for rect in "$@"; do
        read -r x y w h <<<"$rect"
        RW_MASKS+=(-draw "rectangle $x,$y $((x + w - 1)),$((y + h - 1))")
    done
}

# The distinct colours (#RRGGBB) in a rectangle of a screenshot, separated by spaces, leaving out
# the other rectangles given. Those are painted in a colour the program never uses, which is then
# dropped from the list.
rw_colours() {  # shot rectangle [left-out rectangle...]
    local shot=$1 x y w h
    read -r x y w h <<<"$2"
    shift 2
    rw_masks "$@"
    convert "$RW_DIR/$shot.ppm" -fill "#010203" "${RW_MASKS[@]}" -crop "${w}x${h}+${x}+${y}" \
        +repage -alpha off -depth 8 -unique-colors txt:- |
        awk 'NR > 1 && $3 != "#010203" {print $3}' | tr '\n' ' ' | sed 's/ $//'
}

# A digest of the pixels in a rectangle of a screenshot, with the other rectangles given blacked
# out first, so that two shots can be compared outside the parts that change.
rw_signature() {  # shot rectangle [left-out rectangle...]
    local shot=$1 x y w h
    read -r x y w h <<<"$2"
    shift 2
    rw_masks "$@"
    convert "$RW_DIR/$shot.ppm" -fill black "${RW_MASKS[@]}" -crop "${w}x${h}+${x}+${y}" +repage \
        -format '%#' info:
}

# --- the board's layout -----------------------------------------------------------------------

# The board frame GB3 lies at 8,28 of the client area; its cells are 160 by 100, 164 apart across
# and 102 down, the first at 8,24 inside the frame.
rw_cell_rect() {  # row column -> "x y width height" in the client area
    echo "$((8 + 8 + 164 * $2)) $((28 + 24 + 102 * $1)) 160 100"
}

# The cell less its outline: what its own colour fills.
rw_cell_inside() {  # row column
    local x y w h
    read -r x y w h <<<"$(rw_cell_rect "$1" "$2")"
    echo "$((x + 3)) $((y + 3)) $((w - 6)) $((h - 6))"
}

rw_cell_point() {  # row column dx dy -> "x,y"
    local x y _w _h
    read -r x y _w _h <<<"$(rw_cell_rect "$1" "$2")"
    echo "$((x + $3)),$((y + $4))"
}

# The keyboard focus ring of a cell: a line at least two pixels wide inside its outline, on each
# of its four sides, in a colour other than the cell's fill. Sampled at a quarter of each side,
# clear of the cell's text: first the fill, then the two pixels of the ring on each side.
rw_ring_points() {  # row column
    local x y _w _h
    read -r x y _w _h <<<"$(rw_cell_rect "$1" "$2")"
    echo "$((x + 40)),$((y + 25))" \
        "$((x + 4)),$((y + 25))" "$((x + 5)),$((y + 25))" \
        "$((x + 155)),$((y + 25))" "$((x + 154)),$((y + 25))" \
        "$((x + 40)),$((y + 4))" "$((x + 40)),$((y + 5))" \
        "$((x + 40)),$((y + 95))" "$((x + 40)),$((y + 94))"
}

# The cells of a screenshot that show the focus ring, as "row,column" separated by spaces; read
# in one pass over the shot.
rw_ringed_cells() {  # shot
    local row column points=()
    for ((row = 0; row < 5; row++)); do
        for ((column = 0; column < 5; column++)); do
            # shellcheck disable=SC2207  # the points hold no spaces of their own
            points+=($(rw_ring_points "$row" "$column"))
        done
    done
    local colours
    read -r -a colours <<<"$(rw_pixels "$1" "${points[@]}")"
    local out=() i=0 k ringed
    for ((row = 0; row < 5; row++)); do
        for ((column = 0; column < 5; column++)); do
            ringed=1
            for ((k = 1; k < 9; k++)); do
                [[ "${colours[i + k]}" != "${colours[i]}" ]] || ringed=0
            done
            ((ringed)) && out+=("$row,$column")
            i=$((i + 9))
        done
    done
    echo "${out[*]}"
}

# The counters' panels in the client area: Panel1 («выполнено») in GroupBox30 (8,116) and Panel2
# («ошибки») in GroupBox31 (8,218), each at 55,40 in its box, 60 by 41, in the score column
# GroupBox27 (846,38).
rw_counter_rect() {  # matches|misses
    case $1 in
    matches) echo "909 194 60 41" ;;
    misses) echo "909 296 60 41" ;;
    esac
}

# What a counter shows, as a digest of its panel: the two panels are alike, so that both show
# the same digest exactly when they show the same number.
rw_counter() {  # shot matches|misses
    rw_signature "$1" "$(rw_counter_rect "$2")"
}

# The chosen task's mark: a solid corner at the cell's top left, in the text's colour (black on
# this desktop), where an unmarked cell shows its fill. "marked" or not.
rw_chosen_mark() {  # shot row column
    local colours
    colours=$(rw_pixels "$1" "$(rw_cell_point "$2" "$3" 3 3)" "$(rw_cell_point "$2" "$3" 14 3)" \
        "$(rw_cell_point "$2" "$3" 3 14)" "$(rw_cell_point "$2" "$3" 10 10)")
    if [[ "$colours" == "#000000 #000000 #000000 #000000" ]]; then echo marked; else echo "not marked: $colours"; fi
}

# The cells of a screenshot that show the chosen task's mark, as "row,column" separated by spaces.
rw_marked_cells() {  # shot
    local row column out=()
    for ((row = 0; row < 5; row++)); do
        for ((column = 0; column < 5; column++)); do
            [[ "$(rw_chosen_mark "$1" "$row" "$column")" == marked ]] && out+=("$row,$column")
        done
    done
    echo "${out[*]}"
}

# The push buttons in the client area (the score column at 846,38; «закрыть» on the help panel).
RW_HELP_BUTTON="862 84 30 30"
RW_REPEAT_BUTTON="854 422 169 30"
RW_EXIT_BUTTON="854 526 169 30"
# A button's ring: its two outermost pixels, at a quarter of each side clear of the caption, in the
# text's colour (black on this desktop), and the white frame just outside them. "ringed" or not.
rw_button_ring() {  # shot "x y width height"
    local x y w h
    read -r x y w h <<<"$2"
    local across=$((y + h / 4)) along=$((x + 8))
    local colours
    colours=$(rw_pixels "$1" \
        "$((x - 1)),$across" "$x,$across" "$((x + 1)),$across" \
        "$((x + w)),$across" "$((x + w - 1)),$across" "$((x + w - 2)),$across" \
        "$along,$((y - 1))" "$along,$y" "$along,$((y + 1))" \
        "$along,$((y + h))" "$along,$((y + h - 1))" "$along,$((y + h - 2))")
    local side="#FFFFFF #000000 #000000"
    if [[ "$colours" == "$side $side $side $side" ]]; then echo ringed; else echo "not ringed: $colours"; fi
}

# Waits until the window is the active one, asking the window manager once.
rw_activate() {
    rw_is_active && return 0
    timeout 10 xdotool windowactivate --sync "$RW_WIN" 2>/dev/null
    rw_poll "$RW_PATIENCE" rw_is_active
}

# A key typed to the active window (as the pupil's keyboard or switch interface types it).
rw_key() {  # key...
    xdotool key "$@"
}

# A click at a point of a cell, from its top-left corner.
rw_click_cell() {  # row column dx dy
    local point
    point=$(rw_cell_point "$@")
    rw_click "${point%,*}" "${point#*,}"
}
