# Sourced by the tests that need a real X display: starts a private Xvfb on a free display number
# and, unless told otherwise, the openbox window manager on it; stops both again by their PIDs.
#
#   source tests/lib/xsession.sh
#   xsession_start            # or: xsession_start --no-wm
#   ... DISPLAY is set ...
#   xsession_stop             # also runs on exit

XSESSION_XVFB_PID=""
XSESSION_WM_PID=""
XSESSION_DIR=""

xsession_start() {
    local with_wm=1
    [[ "${1:-}" == "--no-wm" ]] && with_wm=0
    XSESSION_DIR=$(mktemp -d)
    # -displayfd lets the server pick a free display and tell us which one it took; -noreset keeps
    # it from resetting when its first client (the readiness check below) disconnects, which would
    # throw out a window manager that is connecting just then.
    Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp -noreset 3>"$XSESSION_DIR/display" \
        >"$XSESSION_DIR/xvfb.log" 2>&1 &
    XSESSION_XVFB_PID=$!
    local i
    for ((i = 0; i < 100; i++)); do
        [[ -s "$XSESSION_DIR/display" ]] && break
        sleep 0.05
    done
    if [[ ! -s "$XSESSION_DIR/display" ]]; then
        echo "xsession: Xvfb did not start" >&2
        cat "$XSESSION_DIR/xvfb.log" >&2
        return 1
    fi
    export DISPLAY=":$(head -n 1 "$XSESSION_DIR/display")"
    trap xsession_stop EXIT
    if ((with_wm)); then
        openbox --sm-disable >"$XSESSION_DIR/openbox.log" 2>&1 &
        XSESSION_WM_PID=$!
        # The window manager is up once it has claimed the root window.
        for ((i = 0; i < 100; i++)); do
            xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
            sleep 0.05
        done
        if ! kill -0 "$XSESSION_WM_PID" 2>/dev/null || ((i == 100)); then
            echo "xsession: openbox did not start" >&2
            cat "$XSESSION_DIR/openbox.log" >&2
            return 1
        fi
    fi
}

xsession_stop() {
    [[ -n "$XSESSION_WM_PID" ]] && kill "$XSESSION_WM_PID" 2>/dev/null && wait "$XSESSION_WM_PID" 2>/dev/null
    [[ -n "$XSESSION_XVFB_PID" ]] && kill "$XSESSION_XVFB_PID" 2>/dev/null && wait "$XSESSION_XVFB_PID" 2>/dev/null
    [[ -n "$XSESSION_DIR" ]] && rm -rf "$XSESSION_DIR"
    XSESSION_WM_PID=""
    XSESSION_XVFB_PID=""
    XSESSION_DIR=""
    return 0
}
