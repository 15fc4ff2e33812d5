#!/usr/bin/env bash
# Qt's own command-line options reach Qt: the program started with -platform offscreen (no
# display needed) and -style fusion runs, neither refusing them nor failing on the platform they
# choose, until it is stopped. A refusal or a crash ends it at once; it is given 3 s.
#
#   qt_options_test.sh path/to/kvadreli

# shellcheck source=../lib/test_env.sh
source "$(dirname "$0")/../lib/test_env.sh"
test_env_enter "$@"
program=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -m 700 "$scratch/runtime"
failures=0
for args in "-platform offscreen -style fusion" "--platform offscreen -style=fusion --switch=2"; do
    # shellcheck disable=SC2086  # the arguments are words
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$scratch/runtime" \
        timeout 3 "$program" $args >"$scratch/out.log" 2>&1
    status=$?
    if ((status == 124)); then
        echo "ok: kvadreli $args runs"
    else
        echo "FAIL: kvadreli $args ended with status $status:" >&2
        cat "$scratch/out.log" >&2
        failures=$((failures + 1))
    fi
done
((failures == 0))
