#!/usr/bin/env bash
# In a Wayland session, the program runs as an X11 client through XWayland, where its window can
# stay on top with its dialog frame; an explicit choice of platform is honoured; without XWayland
# it runs on Wayland. The session is weston's headless compositor with XWayland, of its own.
#
#   wayland_session_test.sh path/to/kvadreli

# shellcheck source=real_window_helpers.sh
# shellcheck disable=SC2317  # the conditions below run through rw_poll
source "$(dirname "$0")/real_window_helpers.sh"
program=$1
[[ -x "$program" ]] || { echo "FAIL: no program at '$program'" >&2; exit 1; }
for tool in weston Xwayland xdotool xwininfo; do
    command -v "$tool" >/dev/null ||
        { echo "FAIL: missing $tool; scripts/install-deps test installs it" >&2; exit 1; }
done

work=$(mktemp -d)
runtime="$work/runtime"
mkdir -m 700 "$runtime"
socket=kvadreli-wayland
weston_pid=""
program_pid=""
cleanup() {
    [[ -n "$program_pid" ]] && kill "$program_pid" 2>/dev/null && wait "$program_pid" 2>/dev/null
    # weston ends its XWayland server with it.
    [[ -n "$weston_pid" ]] && kill "$weston_pid" 2>/dev/null && wait "$weston_pid" 2>/dev/null
    rm -rf "$work"
    return 0
}
trap cleanup EXIT

# Headless, without rendering, with XWayland started when the first X client connects.
XDG_RUNTIME_DIR="$runtime" weston --backend=headless-backend.so --xwayland --socket="$socket" \
    --no-config --idle-time=0 --width=1280 --height=800 --log="$work/weston.log" \
    >"$work/weston.out" 2>&1 &
weston_pid=$!
x_display=""
weston_ready() {
    kill -0 "$weston_pid" 2>/dev/null || return 1
    [[ -S "$runtime/$socket" ]] || return 1
    x_display=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$work/weston.log")
    [[ -n "$x_display" ]]
}
if ! rw_poll "$RW_PATIENCE" weston_ready; then
    cat "$work/weston.log" "$work/weston.out" >&2
    echo "FAIL: weston with XWayland did not start" >&2
    exit 1
fi
echo "weston on $socket, its XWayland on $x_display"

# The program in the Wayland session, with QT_QPA_PLATFORM and DISPLAY as the case says ("-" for
# unset).
start_program() {  # QT_QPA_PLATFORM DISPLAY
    local -a unset=(-u QT_QPA_PLATFORM -u DISPLAY -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS
                    -u QT_STYLE_OVERRIDE -u QT_WAYLAND_SHELL_INTEGRATION) set=()
    [[ "$1" != - ]] && set+=(QT_QPA_PLATFORM="$1")
    [[ "$2" != - ]] && set+=(DISPLAY="$2")
    env "${unset[@]}" XDG_SESSION_TYPE=wayland XDG_CURRENT_DESKTOP=weston \
        WAYLAND_DISPLAY="$socket" XDG_RUNTIME_DIR="$runtime" "${set[@]}" \
        "$program" >>"$work/program.log" 2>&1 &
    program_pid=$!
}
stop_program() {
    kill "$program_pid" 2>/dev/null
    wait "$program_pid" 2>/dev/null
    program_pid=""
}
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

x_window=""
has_x_window() {
    x_window=$(DISPLAY=$x_display xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null |
        head -n 1)
    [[ -n "$x_window" ]]
}
# Which of Qt's platform plugins the running program has loaded.
platform_loaded() { grep -o 'libq\(xcb\|wayland\)[a-z-]*\.so' "/proc/$program_pid/maps" | sort -u; }
on_wayland() { kill -0 "$program_pid" 2>/dev/null && platform_loaded | grep -q wayland; }

# No platform chosen, XWayland at hand: an X11 client on XWayland, its window the drill's.
start_program - "$x_display"
if rw_poll "$RW_PATIENCE" has_x_window; then
    size=$(DISPLAY=$x_display xwininfo -id "$x_window" | awk '/^ *Width:/ {w = $2} /^ *Height:/ {h = $2} END {print w "x" h}')
    if [[ "$size" == 1037x573 ]]; then echo "ok: no platform chosen: an X11 window, 1037x573"
    else fail "no platform chosen: the X11 window is $size"; fi
    platform_loaded | grep -q wayland && fail "no platform chosen: the Wayland plugin is loaded too"
else
    fail "no platform chosen: no X11 window of the program on $x_display (it loaded: $(platform_loaded | tr '\n' ' '))"
fi
stop_program

# The user chose Wayland: on Wayland, no X11 window.
start_program wayland "$x_display"
if rw_poll "$RW_PATIENCE" on_wayland; then
    sleep 1
    if has_x_window; then fail "QT_QPA_PLATFORM=wayland: an X11 window all the same"
    elif ! kill -0 "$program_pid" 2>/dev/null; then fail "QT_QPA_PLATFORM=wayland: the program ended"
    else echo "ok: QT_QPA_PLATFORM=wayland: on Wayland"; fi
else
    fail "QT_QPA_PLATFORM=wayland: not on Wayland (it loaded: $(platform_loaded | tr '\n' ' '))"
fi
stop_program

# No X server in the session: on Wayland.
start_program - -
if rw_poll "$RW_PATIENCE" on_wayland && sleep 1 && kill -0 "$program_pid" 2>/dev/null; then
    echo "ok: without XWayland: on Wayland"
else
    fail "without XWayland: not running on Wayland"
fi
stop_program

if ((failures > 0)); then
    echo "--- the program's output:" >&2
    cat "$work/program.log" >&2
    echo "--- weston's log:" >&2
    cat "$work/weston.log" >&2
    exit 1
fi
exit 0
