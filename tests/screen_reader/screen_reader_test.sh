#!/usr/bin/env bash
# The program under a real accessibility stack, as a screen reader meets it on a Linux desktop: a
# private X display, a private session bus with the AT-SPI bus on it, the program with Qt's
# AT-SPI bridge switched on, and screen_reader_client.py reading and pressing through AT-SPI.
#
#   screen_reader_test.sh PATH-TO-KVADRELI
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=../lib/test_env.sh
source "$here/../lib/test_env.sh"
test_env_enter "$@"
program=$1
# shellcheck source=../lib/xsession.sh
source "$here/../lib/xsession.sh"

work=$(mktemp -d)
bus_pid=""
launcher_pid=""
program_pid=""
# Each by the PID it was started with. The launcher takes the accessibility bus and its registry
# down with it; the session bus goes last.
stop() {
    if [[ -n "$1" ]]; then
        kill "$1" 2>/dev/null || true
        wait "$1" 2>/dev/null || true
    fi
}
cleanup() {
    set +e
    stop "$program_pid"
    stop "$launcher_pid"
    [[ -n "$bus_pid" ]] && kill "$bus_pid" 2>/dev/null
    xsession_stop
    rm -rf "$work"
    return 0
}

xsession_start --no-wm
trap cleanup EXIT

# A session bus of our own, so that nothing of the machine's desktop takes part.
dbus-daemon --session --fork --print-address=3 --print-pid=4 3>"$work/address" 4>"$work/pid"
bus_pid=$(cat "$work/pid")
export DBUS_SESSION_BUS_ADDRESS
DBUS_SESSION_BUS_ADDRESS=$(cat "$work/address")

# The accessibility bus, announced on the session bus; its registry starts on demand.
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/launcher.log" 2>&1 &
launcher_pid=$!
for ((i = 0; i < 100; i++)); do
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
        >/dev/null 2>&1 && break
    sleep 0.05
done

# On the X display; no screen reader runs to switch Qt's bridge on, so the program is told to
# have it on.
QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" >"$work/program.log" 2>&1 &
program_pid=$!

# The system's Python: its gi bindings are the Debian package's.
if ! timeout 60 /usr/bin/python3 "$here/screen_reader_client.py"; then
    xsession_report "$program_pid" "$work/program.log"
    exit 1
fi
