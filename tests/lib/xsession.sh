# Sourced by the tests that need a real X display: starts a private Xvfb on a free display number
# and, unless told otherwise, a window manager on it; stops them again by their PIDs.
#
#   source tests/lib/xsession.sh
#   xsession_start                          # 1280 x 800, openbox
#   xsession_start --no-wm                  # no window manager
#   xsession_start --wm icewm --screen 1024x768
#   xsession_start --wm-command "path/to/wm args"   # a window manager of the caller's, as given
#   ... DISPLAY is set ...
#   xsession_stop                           # also runs on exit
#
# Window managers: openbox, icewm, fluxbox, xfwm4 (with a session bus and its settings daemon of
# its own, which it cannot start without), mutter and kwin (each with a session bus). Each runs with a home,
# configuration, cache and runtime folder of its own under the session's folder, so that it reads
# its defaults and writes nothing into the user's home; its output is in "$XSESSION_DIR/wm.log".
# A window manager that ends before it is ready (mutter has been seen to crash at start on a busy
# machine) is started once more, and the log says so: that is no verdict on the program, which has
# not started yet. One that ends a second time, or runs and never gets ready, fails the session.

XSESSION_XVFB_PID=""
XSESSION_WM_PID=""
XSESSION_WM=""
XSESSION_WM_COMMAND=()   # the window manager's environment and command line, as env takes them
XSESSION_BUS_PID=""
XSESSION_XFCONF_PID=""
XSESSION_DIR=""

xsession_start() {
    local wm=openbox screen=1280x800 command=""
    while (($# > 0)); do
        case "$1" in
            --no-wm) wm="" ;;
            --wm) wm=$2; shift ;;
            --wm-command) command=$2 wm=$(basename "${2%% *}"); shift ;;
            --screen) screen=$2; shift ;;
            *) echo "xsession: unknown option $1" >&2; return 1 ;;
        esac
        shift
    done
    XSESSION_DIR=$(mktemp -d)
    # -displayfd lets the server pick a free display and tell us which one it took; -noreset keeps
    # it from resetting when its first client (the readiness check below) disconnects, which would
    # throw out a window manager that is connecting just then.
    Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp -noreset 3>"$XSESSION_DIR/display" \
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
    [[ -z "$wm" ]] && return 0
    xsession_prepare_wm "$wm" "$command" || return 1
    local attempt status
    for attempt in 1 2; do
        xsession_launch_wm
        xsession_wm_gets_ready && return 0
        kill -0 "$XSESSION_WM_PID" 2>/dev/null && break
        wait "$XSESSION_WM_PID" 2>/dev/null
        status=$?
        XSESSION_WM_PID=""
        ((attempt == 2)) && break
        echo "xsession: $wm ended with status $status before it was ready; starting it once" \
            "more. Its output:" >&2
        sed 's/^/    /' "$XSESSION_DIR/wm.log" >&2
    done
    echo "xsession: $wm did not start" >&2
    cat "$XSESSION_DIR/wm.log" >&2
    return 1
}

# The window manager is up once it has claimed the root window and frames a new window.
xsession_wm_gets_ready() {
    local i
    for ((i = 0; i < 100; i++)); do
        kill -0 "$XSESSION_WM_PID" 2>/dev/null || return 1
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
        sleep 0.05
    done
    ((i < 100)) && kill -0 "$XSESSION_WM_PID" 2>/dev/null && xsession_wm_frames_a_window &&
        kill -0 "$XSESSION_WM_PID" 2>/dev/null
}

# A window manager claims the root window before it has finished starting, and a map request that
# comes in meanwhile can stay unanswered for good (openbox: seen within the first few hundred
# milliseconds). It is ready for the program once a window mapped now is framed by it: a probe
# window, mapped afresh each second until one is framed, and gone again before this returns.
xsession_wm_frames_a_window() {
    local probe try i window framed=""
    for ((try = 0; try < 10; try++)); do
        xmessage -name kvadreli-wm-probe -geometry +0+0 probe >/dev/null 2>&1 &
        probe=$!
        for ((i = 0; i < 20; i++)); do
            for window in $(xdotool search --classname kvadreli-wm-probe 2>/dev/null); do
                xprop -id "$window" WM_STATE 2>/dev/null | grep -q 'window state' && framed=1
            done
            [[ -n "$framed" ]] && break
            sleep 0.05
        done
        kill "$probe" 2>/dev/null
        wait "$probe" 2>/dev/null
        # Gone from the display too, so that no test meets it.
        for ((i = 0; i < 100; i++)); do
            [[ -z "$(xdotool search --classname kvadreli-wm-probe 2>/dev/null)" ]] && break
            sleep 0.05
        done
        [[ -n "$framed" ]] && return 0
    done
    echo "xsession: $XSESSION_WM framed none of 10 new windows, each given 1 s" >&2
    return 1
}

# The window manager's home, folders, helpers (a session bus, a settings daemon) and command line,
# once per session; xsession_launch_wm starts it.
xsession_prepare_wm() {  # name [command: the caller's window manager, by that name]
    local home="$XSESSION_DIR/home"
    mkdir -p "$home/.config" "$home/.cache" "$home/.local/share"
    mkdir -m 700 "$XSESSION_DIR/runtime"
    XSESSION_WM=$1
    local -a env=(HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_CACHE_HOME="$home/.cache"
                  XDG_DATA_HOME="$home/.local/share" XDG_RUNTIME_DIR="$XSESSION_DIR/runtime")
    case "${2:+given}$1" in
        given*)
            # shellcheck disable=SC2086  # the command's words
            set -- $2 ;;
        openbox) set -- openbox --sm-disable ;;
        icewm) set -- icewm ;;
        fluxbox)
            # No wallpaper: its style's would be set by a helper that pops up a message when it
            # fails, and lingers.
            mkdir -p "$home/.fluxbox"
            echo "background: none" >"$home/.fluxbox/overlay"
            printf '%s\n' "session.configVersion: 13" "session.keyFile: /etc/X11/fluxbox/keys" \
                "session.styleOverlay: $home/.fluxbox/overlay" >"$home/.fluxbox/init"
            set -- fluxbox ;;
        xfwm4)
            xsession_start_xfconf || return 1
            env+=(DBUS_SESSION_BUS_ADDRESS="unix:path=$XSESSION_DIR/bus")
            # Without compositing: nothing on Xvfb to gain from it, and it costs time.
            set -- xfwm4 --compositor=off ;;
        mutter)
            # GNOME's window manager, as an X11 one; it needs a session bus.
            xsession_start_bus || return 1
            env+=(DBUS_SESSION_BUS_ADDRESS="unix:path=$XSESSION_DIR/bus")
            set -- mutter --x11 --sm-disable --replace ;;
        kwin)
            # KDE Plasma's window manager, as an X11 one (kwin_x11); it needs a session bus. No
            # compositing: nothing on Xvfb to gain from it, and no OpenGL to probe for it.
            xsession_start_bus || return 1
            env+=(DBUS_SESSION_BUS_ADDRESS="unix:path=$XSESSION_DIR/bus" KWIN_COMPOSE=N
                  QT_QPA_PLATFORM=xcb)
            set -- kwin_x11 --replace ;;
        *) echo "xsession: no window manager '$1'" >&2; return 1 ;;
    esac
    XSESSION_WM_COMMAND=("${env[@]}" "$@")
}

xsession_launch_wm() {
    env "${XSESSION_WM_COMMAND[@]}" >"$XSESSION_DIR/wm.log" 2>&1 &
    XSESSION_WM_PID=$!
}

# A session bus on a socket of the session's own.
xsession_start_bus() {
    local i
    dbus-daemon --session --nofork --address="unix:path=$XSESSION_DIR/bus" \
        >"$XSESSION_DIR/bus.log" 2>&1 &
    XSESSION_BUS_PID=$!
    for ((i = 0; i < 100; i++)); do
        [[ -S "$XSESSION_DIR/bus" ]] && return 0
        sleep 0.05
    done
    echo "xsession: the session bus did not start" >&2
    return 1
}

# A session bus, and xfwm4's settings daemon on it, started here rather than by the bus so that it
# is known by its PID.
xsession_start_xfconf() {
    local xfconfd i
    xfconfd=$(compgen -G "/usr/lib/*/xfce4/xfconf/xfconfd" | head -n 1)
    [[ -x "$xfconfd" ]] || { echo "xsession: no xfconfd (package xfconf)" >&2; return 1; }
    xsession_start_bus || return 1
    HOME="$XSESSION_DIR/home" XDG_CONFIG_HOME="$XSESSION_DIR/home/.config" \
        DBUS_SESSION_BUS_ADDRESS="unix:path=$XSESSION_DIR/bus" \
        "$xfconfd" >"$XSESSION_DIR/xfconfd.log" 2>&1 &
    XSESSION_XFCONF_PID=$!
    # Ready once it owns its name on the bus.
    for ((i = 0; i < 100; i++)); do
        DBUS_SESSION_BUS_ADDRESS="unix:path=$XSESSION_DIR/bus" dbus-send --session \
            --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
            org.freedesktop.DBus.NameHasOwner string:org.xfce.Xfconf 2>/dev/null |
            grep -q 'boolean true' && return 0
        sleep 0.05
    done
    echo "xsession: xfconfd did not start" >&2
    cat "$XSESSION_DIR/xfconfd.log" >&2
    return 1
}

# For a failure report, on standard error: what is needed to tell why without running the test
# again. The program's process (running or not, and where it waits) and the tail of its output;
# the window manager's process and output; each window of the program as the X server and the
# window manager have it (mapped or not, WM_STATE, _NET_WM_STATE, frame, size hints); the active
# window and the window manager's client list; the X server's output if it printed any.
xsession_report() {  # program-pid program-log [name]
    local pid=$1 log=$2 name=${3:-the program} id
    {
        xsession_report_process "$name" "$pid"
        if [[ -s "$log" ]]; then
            echo "--- $name's output (the last 60 lines):"
            tail -n 60 "$log"
        else
            echo "--- $name printed nothing"
        fi
        if [[ -n "$XSESSION_WM" ]]; then
            xsession_report_process "$XSESSION_WM" "$XSESSION_WM_PID"
            if [[ -s "$XSESSION_DIR/wm.log" ]]; then
                echo "--- $XSESSION_WM's output (the last 40 lines):"
                tail -n 40 "$XSESSION_DIR/wm.log"
            else
                echo "--- $XSESSION_WM printed nothing"
            fi
        fi
        if [[ -n "${DISPLAY:-}" ]] && xwininfo -root >/dev/null 2>&1; then
            echo "--- $name's windows on $DISPLAY:"
            for id in $( [[ -n "$pid" ]] && xdotool search --pid "$pid" 2>/dev/null); do
                xwininfo -id "$id" 2>&1 |
                    grep -E 'xwininfo:|Map State|Absolute|Width|Height|Override' | tr -s ' \n' ' '
                echo
                xprop -id "$id" WM_STATE _NET_WM_STATE _NET_FRAME_EXTENTS WM_NORMAL_HINTS \
                    _NET_WM_WINDOW_TYPE WM_TRANSIENT_FOR 2>&1 | sed 's/^/    /'
            done
            xprop -root _NET_ACTIVE_WINDOW _NET_CLIENT_LIST _NET_SUPPORTING_WM_CHECK 2>&1 |
                sed 's/^/    root: /'
        else
            echo "--- the X server on ${DISPLAY:-no display} does not answer"
        fi
        if [[ -n "$XSESSION_DIR" && -s "$XSESSION_DIR/xvfb.log" ]]; then
            echo "--- Xvfb's output (the last 20 lines):"
            tail -n 20 "$XSESSION_DIR/xvfb.log"
        fi
    } >&2
}

# One process for a failure report: running (its state, the kernel function it waits in, the CPU
# time it has used: a busy one is working, an idle one waits for something) or gone.
xsession_report_process() {  # name pid
    local stat state wchan ticks
    if [[ -z "$2" ]]; then
        echo "--- $1: not running (no PID)"
    elif stat=$(cat "/proc/$2/stat" 2>/dev/null) && read -r state _ <<<"${stat##*) }" &&
        [[ "$state" != Z ]]; then
        wchan=$(cat "/proc/$2/wchan" 2>/dev/null || true)
        # Fields 14 and 15, user and system time in clock ticks; counted after the name, which
        # may hold spaces.
        ticks=$(awk '{ print $12 + $13 }' <<<"${stat##*) }")
        echo "--- $1 (PID $2): running, state $state${wchan:+, waiting in $wchan}," \
            "$(awk -v t="$ticks" -v hz="$(getconf CLK_TCK)" 'BEGIN { printf "%.1f", t / hz }') s of CPU"
    else
        echo "--- $1 (PID $2): ended"
    fi
}

# Ends a process the session started: asked to end, then made to once it has had two seconds
# (fluxbox can hang in its own handler of the request).
xsession_end() {  # pid
    local i state
    kill "$1" 2>/dev/null || return 0
    for ((i = 0; i < 40; i++)); do
        read -r _ _ state _ 2>/dev/null <"/proc/$1/stat" || break
        [[ "$state" == Z ]] && break
        sleep 0.05
    done
    ((i == 40)) && kill -KILL "$1" 2>/dev/null
    wait "$1" 2>/dev/null
    return 0
}

xsession_stop() {
    local pid
    for pid in "$XSESSION_WM_PID" "$XSESSION_XFCONF_PID" "$XSESSION_BUS_PID" "$XSESSION_XVFB_PID"; do
        [[ -n "$pid" ]] && xsession_end "$pid"
    done
    [[ -n "$XSESSION_DIR" ]] && rm -rf "$XSESSION_DIR"
    XSESSION_WM_PID=""
    XSESSION_WM=""
    XSESSION_WM_COMMAND=()
    XSESSION_XFCONF_PID=""
    XSESSION_BUS_PID=""
    XSESSION_XVFB_PID=""
    XSESSION_DIR=""
    return 0
}
