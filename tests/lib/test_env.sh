# Sourced first by every test script: runs the script again in an environment of its own, so
# that nothing of the caller's session changes what the test sees: no display or Wayland socket,
# no session bus, no desktop name (which picks Qt's platform theme), no Qt scale, style or
# platform setting, no locale. The script runs with
#   PATH (the caller's, to find the tools), TMPDIR (if set), RW_DEBUG (if set),
#   HOME, a fresh empty folder, and XDG_RUNTIME_DIR, a private folder in it,
#   LANG=C.UTF-8,
# and sets whatever else it needs itself, for each program it starts.
#
#   source "$(dirname "$0")/../lib/test_env.sh"
#   test_env_enter "$@"

test_env_enter() {  # the script's arguments
    [[ -n "${KVADRELI_TEST_HOME:-}" ]] && return 0
    local home status=0
    home=$(mktemp -d "${TMPDIR:-/tmp}/kvadreli-test.XXXXXX") || exit 1
    mkdir -m 700 "$home/runtime"
    local keep=(PATH="$PATH")
    [[ -n "${TMPDIR:-}" ]] && keep+=(TMPDIR="$TMPDIR")
    [[ -n "${RW_DEBUG:-}" ]] && keep+=(RW_DEBUG="$RW_DEBUG")
    env -i "${keep[@]}" HOME="$home" XDG_RUNTIME_DIR="$home/runtime" LANG=C.UTF-8 \
        KVADRELI_TEST_HOME="$home" bash "$0" "$@" || status=$?
    rm -rf "$home"
    exit "$status"
}
