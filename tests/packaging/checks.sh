# Sourced by the packaging tests: reporting of checks and a scratch folder that goes away.
#
#   source "$(dirname "$0")/checks.sh"
#   check_eq "what" "$actual" "$expected"
#   check "what" command args...     # passes when the command succeeds
#   ... files under $SCRATCH ...
#   checks_finish                     # exit status: 0 if every check held
#
# Every check reports "ok:" or "FAIL:" and the test goes on, so that one run shows all that is
# wrong; checks_abort is for the cases where going on makes no sense.

set -u

# shellcheck source=../lib/test_env.sh
source "$(dirname "${BASH_SOURCE[0]}")/../lib/test_env.sh"
# The script's own arguments: this file is sourced without any.
test_env_enter "$@"

CHECK_FAILURES=0
SCRATCH=$(mktemp -d)

# xsession.sh sets its own EXIT trap; tests that start an X session call this one from theirs.
checks_cleanup() {
    rm -rf "$SCRATCH"
}
trap checks_cleanup EXIT

check_ok() { echo "ok: $*"; }

check_fail() {
    echo "FAIL: $*" >&2
    CHECK_FAILURES=$((CHECK_FAILURES + 1))
}

checks_finish() {
    if ((CHECK_FAILURES == 0)); then
        echo "all checks passed"
        exit 0
    fi
    echo "$CHECK_FAILURES check(s) failed" >&2
    exit 1
}

checks_abort() {
    check_fail "$*"
    checks_finish
}

check_eq() {  # what actual expected
    if [[ "$2" == "$3" ]]; then check_ok "$1"; else check_fail "$1: got '$2', expected '$3'"; fi
}

check() {  # what command args...
    local what=$1
    shift
    if "$@"; then check_ok "$what"; else check_fail "$what"; fi
}

# The value of KEY in the [Desktop Entry] group of a desktop entry file.
desktop_key() {  # file key
    sed -n '/^\[Desktop Entry\]/,/^\[/{s/^'"$2"'=//p}' "$1" | head -n 1
}

# The value of KEY in GROUP (e.g. "Desktop Action keyboard") of a desktop entry file.
desktop_group_key() {  # file group key
    awk -v group="[$2]" -v key="$3" '
        /^\[/ { inside = ($0 == group); next }
        inside && index($0, key "=") == 1 { print substr($0, length(key) + 2); exit }' "$1"
}

# The owl's own width and height, from the root element of its drawing.
svg_size() {  # file
    local root
    root=$(tr '\n' ' ' <"$1" | grep -o '<svg[^>]*>' | head -n 1)
    echo "$(sed -n 's/.*[[:space:]]width="\([0-9.]*\)".*/\1/p' <<<"$root")" \
        "$(sed -n 's/.*[[:space:]]height="\([0-9.]*\)".*/\1/p' <<<"$root")"
}

# Fails unless the PNG is a SIZE x SIZE icon with a transparent surround and the drawing, of
# aspect W:H, scaled to fill the square's longer direction and centred in the other one.
# A pixel of slack each way allows for anti-aliased edges.
check_icon() {  # png size w h
    local png=$1 size=$2 w=$3 h=$4 info
    if ! info=$(identify -format '%m %w %h %A %@ %[pixel:p{0,0}] %[pixel:p{w-1,0}]' "$png" \
        2>"$SCRATCH/identify.err"); then
        check_fail "$png: not an image ($(cat "$SCRATCH/identify.err"))"
        return
    fi
    local format width height alpha trim corner1 corner2
    read -r format width height alpha trim corner1 corner2 <<<"$info"
    check_eq "${size}px icon: PNG of ${size}x${size}" "$format ${width}x$height" "PNG ${size}x$size"
    [[ "$alpha" =~ ^(True|Blend)$ ]] || check_fail "${size}px icon: no alpha channel ($alpha)"
    # The top corners lie beside the owl's head: nothing may be painted there.
    [[ "$corner1 $corner2" =~ ^srgba\([0-9]+,[0-9]+,[0-9]+,0\)\ srgba\([0-9]+,[0-9]+,[0-9]+,0\)$ ]] ||
        check_fail "${size}px icon: the corners are not transparent ($corner1 $corner2)"
    local tw th tx ty
    IFS='x+' read -r tw th tx ty <<<"$trim"
    local verdict
    verdict=$(awk -v s="$size" -v w="$w" -v h="$h" -v tw="$tw" -v th="$th" -v tx="$tx" -v ty="$ty" '
        function abs(v) { return v < 0 ? -v : v }
        BEGIN {
            dw = (w >= h) ? s : s * w / h
            dh = (w >= h) ? s * h / w : s
            if (abs(tw - dw) > 1.5 || abs(th - dh) > 1.5)
                print "the owl is " tw "x" th ", expected about " dw "x" dh
            else if (abs(tx - (s - tx - tw)) > 1 || abs(ty - (s - ty - th)) > 1)
                print "the owl is off centre: " tw "x" th " at " tx "," ty
            else
                print "ok"
        }')
    if [[ "$verdict" == ok ]]; then
        check_ok "${size}px icon: owl centred at full height (${tw}x$th at $tx,$ty)"
    else
        check_fail "${size}px icon: $verdict"
    fi
}

# Fails if the ELF file asks the loader to search folders of its own, such as the build tree.
check_no_rpath() {  # what elf-file
    local dyn
    dyn=$(readelf -d "$2" 2>&1) || { check_fail "$1: readelf failed: $dyn"; return; }
    if grep -E 'RPATH|RUNPATH' <<<"$dyn"; then
        check_fail "$1: has its own library search path"
    else
        check_ok "$1: no RPATH or RUNPATH"
    fi
}
