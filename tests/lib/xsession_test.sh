#!/usr/bin/env bash
# The session helper's window manager: one that ends before it is ready (as the system's mutter
# was seen to crash at start) is started once more, the log saying so, and the session goes on;
# one that ends every time fails the session after that second start, without a third.
#
#   xsession_test.sh

# shellcheck source=test_env.sh
source "$(dirname "$0")/test_env.sh"
test_env_enter "$@"
# shellcheck source=xsession.sh
source "$(dirname "$0")/xsession.sh"

failures=0
ok() { echo "ok: $*"; }
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# A stand-in window manager that crashes on its first CRASHES starts and then is openbox; it
# counts its starts in a file beside it.
dir=$(mktemp -d)
trap 'xsession_stop; rm -rf "$dir"' EXIT
cat >"$dir/crashing-wm" <<'STAND_IN'
#!/usr/bin/env bash
starts=$(($(cat "$0.starts" 2>/dev/null || echo 0) + 1))
echo "$starts" >"$0.starts"
if ((starts <= $1)); then
    echo "stand-in: crashing at start $starts"
    kill -SEGV $$
fi
exec openbox --sm-disable
STAND_IN
chmod +x "$dir/crashing-wm"

starts() { cat "$dir/crashing-wm.starts" 2>/dev/null || echo 0; }
expect_two_starts() {
    if [[ "$(starts)" == 2 ]]; then ok "started twice"; else fail "started $(starts) times, expected 2"; fi
}

# Crashes once: started again, and the session runs.
if xsession_start --wm-command "$dir/crashing-wm 1" 2>"$dir/log"; then
    ok "a window manager that crashed once: the session started"
    if kill -0 "$XSESSION_WM_PID" 2>/dev/null && xsession_wm_frames_a_window; then
        ok "the window manager started again runs and frames windows"
    else
        fail "the window manager started again does not run"
    fi
else
    fail "a window manager that crashed once: no session; $(cat "$dir/log")"
fi
expect_two_starts
if grep -q 'crashing-wm ended with status 139 before it was ready; starting it once more' \
    "$dir/log" && grep -q 'stand-in: crashing at start 1' "$dir/log"; then
    ok "the log says that it ended, how, and that it was started again"
else
    fail "the log does not tell of the crash and the new start: $(cat "$dir/log")"
fi
xsession_stop

# Crashes every time: no session, after two starts.
rm -f "$dir/crashing-wm.starts"
if xsession_start --wm-command "$dir/crashing-wm 10" 2>"$dir/log"; then
    fail "a window manager that always crashes: the session started"
else
    ok "a window manager that always crashes: no session"
fi
expect_two_starts
if grep -q 'did not start' "$dir/log"; then
    ok "the log says it did not start"
else
    fail "the log does not say that it did not start: $(cat "$dir/log")"
fi
xsession_stop

if ((failures > 0)); then
    echo "$failures check(s) failed" >&2
    exit 1
fi
