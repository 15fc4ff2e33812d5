#!/usr/bin/env bash
# The built program's answer to its command line, with no display: a refused command line is told
# in one line on standard error and ends with status 2, before any window could open; --help and
# --version print on standard output and end with 0.
#
#   command_line_test.sh path/to/kvadreli

# shellcheck source=../lib/test_env.sh
source "$(dirname "$0")/../lib/test_env.sh"
test_env_enter "$@"

program=$1
failures=0
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

# Runs the program with the arguments and compares its exit status, the number of lines it wrote
# on standard output and on standard error, and the start of its error line.
expect() {  # status stdout-lines stderr-lines error-start -- arguments...
    local status=$1 lines=$2 errors=$3 start=$4 got
    shift 5
    "$program" "$@" >"$out/stdout" 2>"$out/stderr"
    got="$? $(wc -l <"$out/stdout") $(wc -l <"$out/stderr")"
    if [[ "$got" == "$status $lines $errors" && "$(head -n 1 "$out/stderr")" == "$start"* ]]; then
        echo "ok: kvadreli $*: status $status"
    else
        echo "FAIL: kvadreli $*: status, output and error lines '$got', expected" \
            "'$status $lines $errors'; error: $(head -c 300 "$out/stderr")" >&2
        failures=$((failures + 1))
    fi
}

refused() { expect 2 0 1 "kvadreli: " -- "$@"; }
refused --bogus
refused stray
refused --keyboard stray
refused --keyboard=yes
refused --switch 2
refused --switch=0.1
refused --switch=21
refused --switch=fast
refused --switch=1 --switch=2
refused --switch --two-switches
refused --two-switches --switch-ignore=5.5
refused -styles
refused --help --bogus
refused --version stray

# Help and version: the lines the program prints, whatever they say.
help_lines=$("$program" --help 2>/dev/null | wc -l)
((help_lines > 3)) || { echo "FAIL: --help printed $help_lines lines" >&2; failures=$((failures + 1)); }
expect 0 "$help_lines" 0 "" -- --help
expect 0 1 0 "" -- --version

if ((failures > 0)); then
    echo "$failures check(s) failed" >&2
    exit 1
fi
