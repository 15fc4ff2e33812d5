#!/usr/bin/env bash
# The program on a GTK-based desktop: a settings manager (xsettingsd) publishes the desktop's
# double-click time, 1500 ms, and XDG_CURRENT_DESKTOP names the desktop. Qt loads no GTK there,
# yet two clicks 700 ms apart on an answer cell are one double click, which acts once, as the
# desktop's time says; clicks further apart than that time both count. A platform theme that the
# user names is loaded as always.
#
#   desktop_theme_test.sh path/to/kvadreli gnome|xfce|named-gtk3

# shellcheck source=real_window_helpers.sh
# shellcheck disable=SC2317  # the conditions below run through rw_poll
source "$(dirname "$0")/real_window_helpers.sh"
case "${2:-}" in
gnome) RW_PROGRAM_ENV=(XDG_CURRENT_DESKTOP=GNOME QT_QPA_PLATFORMTHEME=) ;;
xfce) RW_PROGRAM_ENV=(XDG_CURRENT_DESKTOP=XFCE QT_QPA_PLATFORMTHEME=) ;;
named-gtk3) RW_PROGRAM_ENV=(XDG_CURRENT_DESKTOP=GNOME QT_QPA_PLATFORMTHEME=gtk3) ;;
*)
    echo "usage: desktop_theme_test.sh PROGRAM gnome|xfce|named-gtk3" >&2
    exit 2
    ;;
esac
# The rest of the desktop that GTK would read: a home of the test's own, no GTK theme chosen.
home=$(mktemp -d)
RW_PROGRAM_ENV+=(HOME="$home" XDG_CONFIG_HOME="$home/.config" GTK_THEME= DESKTOP_SESSION=)

manager_ready() { grep -q 'Took ownership of selection _XSETTINGS_S0' "$RW_DIR/others.log"; }
start_settings_manager() {
    command -v xsettingsd >/dev/null ||
        rw_abort "no xsettingsd; scripts/install-deps test installs it"
    printf 'Net/DoubleClickTime 1500\n' >"$home/xsettingsd.conf"
    rw_spawn xsettingsd -c "$home/xsettingsd.conf"
    rw_poll "$RW_PATIENCE" manager_ready || rw_abort "xsettingsd did not take over the settings"
}
# shellcheck disable=SC2034  # read by rw_start
RW_BEFORE_PROGRAM=start_settings_manager
rw_start "$1"
trap 'rw_cleanup; rm -rf "$home"' EXIT

gtk_loaded() { grep -qE '/libgtk-3\.so|/platformthemes/libqgtk3\.so' "/proc/$RW_PID/maps"; }
if [[ "$2" == named-gtk3 ]]; then
    if gtk_loaded; then
        rw_ok "the theme the user named (gtk3) is loaded"
    else
        rw_fail "the theme the user named (gtk3) is not loaded"
    fi
elif gtk_loaded; then
    rw_fail "GTK is loaded on a $2 desktop"
else
    rw_ok "no GTK loaded on a $2 desktop"
fi

error_panel="$((846 + 8 + 55)) $((38 + 218 + 40)) 60 41"  # Panel2 in the client area
errors_shown() { rw_shot errors && rw_signature errors "$error_panel"; }
errors_change_from() { [[ "$(errors_shown)" != "$1" ]]; }

# Answer "8" (row 3, column 4) with no task chosen: each click on it is a wrong answer. The
# second click goes 700 ms after the first; reading the counter in between may take longer than
# that on a loaded machine, and then the pair is tried again from the count reached.
now_ms() { echo $(($(date +%s%N) / 1000000)); }
rw_click_cell 3 4 80 20
for ((attempt = 0; attempt < 5; attempt++)); do
    first=$(now_ms)
    ((attempt == 0)) || xdotool click 1
    ((attempt == 0)) && zero=$(rw_signature settle "$error_panel")
    rw_poll "$RW_PATIENCE" errors_change_from "$zero" || rw_abort "the first click counted no error"
    one=$(errors_shown)
    wait_ms=$((700 - ($(now_ms) - first)))
    ((wait_ms > 0)) && break
    zero=$one  # too late for a pair: this click is the first of the next
done
sleep "$(printf '0.%03d' "$wait_ms")"
xdotool click 1
# A second click that counted would show within a moment; give it that moment.
sleep 1
rw_expect_eq "two clicks 700 ms apart, within the desktop's 1500 ms, count once" \
    "$(errors_shown)" "$one"
sleep 1.6
xdotool click 1
if rw_poll "$RW_PATIENCE" errors_change_from "$one"; then
    rw_ok "a click 1600 ms after the last counts again"
else
    rw_fail "a click 1600 ms after the last counted no error"
fi
rw_finish
