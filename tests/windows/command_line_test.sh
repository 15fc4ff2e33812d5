#!/usr/bin/env bash
# The Windows program's command line under Wine, as a user who typed it in a console meets it:
# the help and the version on the standard output with status 0, a wrong option named on the
# standard error with status 2, and nothing on the other stream; no window opens for any of them.
#
#   command_line_test.sh WINE-RUN-COMMAND... KVADRELI.EXE
set -euo pipefail
run=("$@")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
faults=0

# expect STATUS STREAM TEXT ARGUMENT...: the program's status, and TEXT in STREAM (out or err)
# with the other one empty.
expect() {
    local status=$1 stream=$2 text=$3 got=0
    shift 3
    "${run[@]}" "$@" >"$scratch/out" 2>"$scratch/err" </dev/null || got=$?
    local other=err
    [[ $stream == err ]] && other=out
    if [[ $got -ne $status ]] || ! grep -qF -- "$text" "$scratch/$stream" ||
        [[ -s "$scratch/$other" ]]; then
        echo "FAULT: $*: status $got (wanted $status), wanted \"$text\" on std$stream" >&2
        echo "--- stdout:" >&2
        cat "$scratch/out" >&2
        echo "--- stderr:" >&2
        cat "$scratch/err" >&2
        faults=$((faults + 1))
    else
        echo "ok: $* -> status $got, std$stream: $(head -n 1 "$scratch/$stream")"
    fi
}

expect 0 out "kvadreli.exe 1.0.0" --version
expect 0 out "--switch[=SECONDS]" --help
expect 0 out "--keyboard" -h
expect 2 err "Unknown option 'bogus' (try 'kvadreli.exe --help')" --bogus
expect 2 err "--switch=0,1: the pace must lie between 0.5 and 20 seconds" --switch=0,1
expect 2 err "unexpected argument 'extra'" --keyboard extra

[[ $faults -eq 0 ]] || { echo "$faults faults" >&2; exit 1; }
