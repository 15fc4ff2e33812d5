#!/usr/bin/env bash
# In a Wayland session, the program runs as an X11 client through XWayland, where its window can
# stay on top with its dialog frame; an explicit choice of platform is honoured; without XWayland
# it runs on Wayland. The session is a headless compositor of its own with XWayland: weston's, or
# mutter's as in GNOME's Wayland session (there the X11 window also stays on top).
#
#   wayland_session_test.sh path/to/kvadreli weston|mutter

# shellcheck source=real_window_helpers.sh
# shellcheck disable=SC2317  # the conditions below run through rw_poll
source "$(dirname "$0")/real_window_helpers.sh"
program=$1
compositor=$2
[[ -x "$program" ]] || { echo "FAIL: no program at '$program'" >&2; exit 1; }
for tool in "$compositor" Xwayland dbus-daemon xdotool xwininfo xprop; do
    command -v "$tool" >/dev/null ||
        { echo "FAIL: missing $tool; scripts/install-deps test installs it" >&2; exit 1; }
done

work=$(mktemp -d)
runtime="$work/runtime"
mkdir -m 700 "$runtime" "$work/home"
socket=kvadreli-wayland
compositor_pid=""
bus_pid=""
program_pid=""
cleanup() {
    [[ -n "$program_pid" ]] && kill "$program_pid" 2>/dev/null && wait "$program_pid" 2>/dev/null
    # The compositor ends its XWayland server with it.
    [[ -n "$compositor_pid" ]] && xsession_end "$compositor_pid"
    [[ -n "$bus_pid" ]] && xsession_end "$bus_pid"
    rm -rf "$work"
    return 0
}
trap cleanup EXIT

# The compositor's environment: nothing of the desktop the test runs in.
session_env=(-u DISPLAY -u WAYLAND_DISPLAY -u XAUTHORITY HOME="$work/home"
             XDG_CONFIG_HOME="$work/home/.config" XDG_CACHE_HOME="$work/home/.cache"
             XDG_DATA_HOME="$work/home/.local/share" XDG_RUNTIME_DIR="$runtime")
x_display=""
x_authority=""
case "$compositor" in
    weston)
        # Without rendering; XWayland starts when the first X client connects.
        env "${session_env[@]}" weston --backend=headless-backend.so --xwayland \
            --socket="$socket" --no-config --idle-time=0 --width=1280 --height=800 \
            --log="$work/compositor.log" >"$work/compositor.out" 2>&1 &
        compositor_pid=$!
        read_x_display() {
            x_display=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' \
                "$work/compositor.log")
        } ;;
    mutter)
        # On a session bus of its own, as GNOME runs it; XWayland with an authority file.
        dbus-daemon --session --nofork --address="unix:path=$runtime/bus" >"$work/bus.log" 2>&1 &
        bus_pid=$!
        rw_poll "$RW_PATIENCE" test -S "$runtime/bus" ||
            { echo "FAIL: no session bus" >&2; exit 1; }
        (cd "$work" && exec env "${session_env[@]}" \
            DBUS_SESSION_BUS_ADDRESS="unix:path=$runtime/bus" mutter --wayland --headless \
            --virtual-monitor 1280x800 --wayland-display="$socket" --sm-disable \
            >"$work/compositor.log" 2>&1) &
        compositor_pid=$!
        read_x_display() {
            x_display=$(sed -n 's/.*Using public X11 display \(:[0-9]*\).*/\1/p' \
                "$work/compositor.log")
            x_authority=$(compgen -G "$runtime/.mutter-Xwaylandauth.*" | head -n 1)
            [[ -n "$x_authority" ]]
        } ;;
    *) echo "FAIL: no compositor '$compositor'" >&2; exit 1 ;;
esac
compositor_ready() {
    kill -0 "$compositor_pid" 2>/dev/null || return 1
    [[ -S "$runtime/$socket" ]] || return 1
    read_x_display && [[ -n "$x_display" ]]
}
if ! rw_poll "$RW_PATIENCE" compositor_ready; then
    cat "$work"/compositor.* >&2
    echo "FAIL: $compositor with XWayland did not start" >&2
    exit 1
fi
echo "$compositor on $socket, its XWayland on $x_display"
# X11 tools on the compositor's XWayland.
x() { DISPLAY=$x_display XAUTHORITY=$x_authority "$@"; }

# The program in the Wayland session, with QT_QPA_PLATFORM and DISPLAY as the case says ("-" for
# unset).
case "$compositor" in
    mutter) desktop=GNOME ;;
    *) desktop=$compositor ;;
esac
start_program() {  # QT_QPA_PLATFORM DISPLAY
    local -a unset=(-u QT_QPA_PLATFORM -u DISPLAY -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS
                    -u QT_STYLE_OVERRIDE -u QT_WAYLAND_SHELL_INTEGRATION) set=()
    [[ "$1" != - ]] && set+=(QT_QPA_PLATFORM="$1")
    [[ "$2" != - ]] && set+=(DISPLAY="$2")
    [[ "$2" != - && -n "$x_authority" ]] && set+=(XAUTHORITY="$x_authority")
    env "${unset[@]}" -u XAUTHORITY XDG_SESSION_TYPE=wayland XDG_CURRENT_DESKTOP="$desktop" \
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
    x_window=$(x xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null |
        head -n 1)
    [[ -n "$x_window" ]]
}
# Which of Qt's platform plugins the running program has loaded.
platform_loaded() { grep -o 'libq\(xcb\|wayland\)[a-z-]*\.so' "/proc/$program_pid/maps" | sort -u; }
on_wayland() { kill -0 "$program_pid" 2>/dev/null && platform_loaded | grep -q wayland; }

# No platform chosen, XWayland at hand: an X11 client on XWayland, its window the drill's.
start_program - "$x_display"
if rw_poll "$RW_PATIENCE" has_x_window; then
    size=$(x xwininfo -id "$x_window" | awk '/^ *Width:/ {w = $2} /^ *Height:/ {h = $2} END {print w "x" h}')
    if [[ "$size" == 1037x573 ]]; then echo "ok: no platform chosen: an X11 window, 1037x573"
    else fail "no platform chosen: the X11 window is $size"; fi
    platform_loaded | grep -q wayland && fail "no platform chosen: the Wayland plugin is loaded too"
    # weston's X11 window manager knows no "above"; mutter's does.
    if [[ "$compositor" == mutter ]]; then
        if x xprop -id "$x_window" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE; then
            echo "ok: no platform chosen: stays on top"
        else
            fail "no platform chosen: not on top ($(x xprop -id "$x_window" _NET_WM_STATE))"
        fi
    fi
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
    echo "--- $compositor's log:" >&2
    cat "$work/compositor.log" >&2
    exit 1
fi
exit 0
