#!/usr/bin/env bash
# The program with the real screen reader: Orca from the system, speaking through
# speech-dispatcher and espeak-ng into a null audio device, on a private X display with a window
# manager, a private session bus and a private AT-SPI bus. orca_game.py plays by keyboard alone
# (xdotool) and checks each step against what Orca's debug log says it sent to speech.
#
#   orca_test.sh PATH-TO-KVADRELI                 # plays the game table of orca_game.py
#   orca_test.sh PATH-TO-KVADRELI --keys K1 K2..  # presses the keys, prints what Orca says
#   orca_test.sh PATH-TO-KVADRELI --program-arg --switch=5 --game switch
#                                                 # the program started with its options given
#                                                 # (each after --program-arg), and the game for
#                                                 # one switch
#   KVADRELI_ORCA_KEEP=DIR orca_test.sh ...       # keeps the logs in DIR (Orca's, the program's)
#
# Everything it starts, it stops by PID, including what the buses start on demand (the AT-SPI
# registry); everything it writes lives in one temporary directory. It inherits no environment
# beyond the keep directory: it restarts itself with a clean one.
set -euo pipefail

if [[ "${KVADRELI_ORCA_CLEAN:-}" != 1 ]]; then
    exec env -i KVADRELI_ORCA_CLEAN=1 KVADRELI_ORCA_KEEP="${KVADRELI_ORCA_KEEP:-}" \
        PATH=/usr/local/bin:/usr/bin:/bin:/usr/sbin:/sbin bash "$0" "$@"
fi

program=$(realpath "$1")
shift
program_args=()
while [[ "${1:-}" == --program-arg ]]; do
    program_args+=("$2")
    shift 2
done
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=../lib/xsession.sh
source "$here/../lib/xsession.sh"

work=$(mktemp -d "${TMPDIR:-/tmp}/kvadreli-orca.XXXXXX")
mkdir -p "$work"/{home,config,data,cache,state,run,orca-prefs,speechd/modules,logs}
chmod 700 "$work/run"
export HOME=$work/home
export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data XDG_CACHE_HOME=$work/cache
export XDG_STATE_HOME=$work/state XDG_RUNTIME_DIR=$work/run
export XDG_DATA_DIRS=/usr/local/share:/usr/share XDG_CONFIG_DIRS=/etc/xdg
# Orca's own words (role names, "Screen reader on.") in English; the program's are its own.
export LANG=C.UTF-8
# No dconf, gvfs or desktop portal for the toolkit Orca is written with.
export GSETTINGS_BACKEND=memory GIO_USE_VFS=local GTK_USE_PORTAL=0
export QT_QPA_PLATFORM=xcb
# Orca talks to our speech-dispatcher only; were it gone, Orca would not start another.
export SPEECHD_ADDRESS=unix_socket:$work/run/speechd.sock SPEECHD_CMD=/bin/false
# libao, the speech-dispatcher's audio output here, plays into its built-in null device.
printf 'default_driver=null\nquiet\n' >"$HOME/.libao"

logs=$work/logs
orca_log=$logs/orca.log
bus_pid=""
launcher_pid=""
speechd_pid=""
orca_pid=""
program_pid=""
a11y_address=""

stop() {  # PID [seconds to wait before KILL]
    local pid=$1 grace=${2:-5} i
    [[ -z "$pid" ]] && return 0
    kill "$pid" 2>/dev/null || return 0
    for ((i = 0; i < grace * 20; i++)); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.05
    done
    kill -9 "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}

# The PIDs of a bus's clients other than the bus itself: after our own processes are gone, these
# are the services the bus started on demand (the AT-SPI registry, for one).
bus_clients() {  # ADDRESS
    local address=$1 name pid self
    self=$(dbus-send --bus="$address" --print-reply --dest=org.freedesktop.DBus / \
        org.freedesktop.DBus.GetConnectionUnixProcessID string:org.freedesktop.DBus 2>/dev/null |
        awk '/uint32/ {print $2}') || true
    for name in $(dbus-send --bus="$address" --print-reply --dest=org.freedesktop.DBus / \
        org.freedesktop.DBus.ListNames 2>/dev/null | awk -F'"' '/string ":/ {print $2}'); do
        pid=$(dbus-send --bus="$address" --print-reply --dest=org.freedesktop.DBus / \
            org.freedesktop.DBus.GetConnectionUnixProcessID "string:$name" 2>/dev/null |
            awk '/uint32/ {print $2}') || continue
        [[ -n "$pid" && "$pid" != "$self" && "$pid" != "$$" ]] && echo "$pid"
    done | sort -u
}

cleanup() {
    set +e
    local pid
    stop "$program_pid"
    stop "$orca_pid"
    for address in "$a11y_address" "${DBUS_SESSION_BUS_ADDRESS:-}"; do
        [[ -z "$address" ]] && continue
        for pid in $(bus_clients "$address"); do
            [[ "$pid" == "$speechd_pid" || "$pid" == "$launcher_pid" ]] && continue
            stop "$pid" 2
        done
    done
    stop "$speechd_pid"
    stop "$launcher_pid"
    stop "$bus_pid"
    xsession_stop
    if [[ -n "${KVADRELI_ORCA_KEEP:-}" ]]; then
        mkdir -p "$KVADRELI_ORCA_KEEP" && cp -r "$logs"/. "$KVADRELI_ORCA_KEEP"/
    fi
    rm -rf "$work"
    return 0
}

wait_for() {  # WHAT SECONDS COMMAND...
    local what=$1 seconds=$2 i
    shift 2
    for ((i = 0; i < seconds * 20; i++)); do
        "$@" >/dev/null 2>&1 && return 0
        sleep 0.05
    done
    echo "orca_test: timed out waiting for $what" >&2
    return 1
}

xsession_start
trap cleanup EXIT

# A session bus of our own, so that nothing of the machine's desktop takes part.
dbus-daemon --session --fork --print-address=3 --print-pid=4 3>"$work/bus.address" 4>"$work/bus.pid"
bus_pid=$(cat "$work/bus.pid")
DBUS_SESSION_BUS_ADDRESS=$(cat "$work/bus.address")
export DBUS_SESSION_BUS_ADDRESS

# The accessibility bus, announced on the session bus; the registry starts on it on demand.
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$logs/at-spi-bus-launcher.log" 2>&1 &
launcher_pid=$!
a11y_get() {
    dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress
}
wait_for "the accessibility bus" 10 a11y_get
a11y_address=$(a11y_get | tr -d ' ')
# What a desktop does when the pupil turns the screen reader on; Orca itself sets IsEnabled.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
    org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:ScreenReaderEnabled \
    variant:boolean:true >/dev/null

# speech-dispatcher with espeak-ng, its configuration and socket ours alone.
cat >"$work/speechd/speechd.conf" <<EOF
LogLevel 2
LogDir "$logs"
AudioOutputMethod "libao"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
EOF
: >"$work/speechd/modules/espeak-ng.conf"
speech-dispatcher --run-single --timeout 0 --config-dir "$work/speechd" \
    --communication-method unix_socket --socket-path "$work/run/speechd.sock" \
    --pid-file "$work/speechd.pid" >"$logs/speech-dispatcher.out" 2>&1 &
speechd_pid=$!
wait_for "speech-dispatcher" 10 test -S "$work/run/speechd.sock"

# Orca, its preferences empty (its defaults: desktop keyboard layout, key echo on).
/usr/bin/python3 -B "$here/orca_launcher.py" "$work/orca-prefs" "$orca_log" \
    >"$logs/orca.out" 2>&1 &
orca_pid=$!
wait_for "Orca to start speaking" 20 grep -q "SPEECH OUTPUT: 'Screen reader on.'" "$orca_log"

"$program" "${program_args[@]}" >"$logs/program.log" 2>&1 &
program_pid=$!

status=0
/usr/bin/python3 -B "$here/orca_game.py" --log "$orca_log" --pid "$program_pid" "$@" || status=$?
if ((status != 0)); then
    xsession_report "$program_pid" "$logs/program.log"
    xsession_report_process Orca "$orca_pid" >&2
    echo "--- Orca's output (the last 20 lines):" >&2
    tail -n 20 "$logs/orca.out" >&2
fi
exit "$status"
