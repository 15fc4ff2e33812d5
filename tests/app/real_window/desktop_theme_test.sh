#!/usr/bin/env bash
# The program on a GTK-based desktop: a settings manager (xsettingsd) publishes the desktop's
# double-click time, 1500 ms, and XDG_CURRENT_DESKTOP names the desktop. Qt loads no GTK there,
# yet two clicks 500 ms apart on an answer cell are one double click, which acts once, as the
# desktop's time says (Qt's own is 400 ms); clicks far further apart both count. A platform
# theme that the user names is loaded as always.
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
errors_are() { [[ "$(errors_shown)" == "$1" ]]; }
# Task cell 4 (row 1, column 0), under the help panel when it shows.
help_shown() { rw_shot help && [[ "$(rw_pixels help "$(rw_cell_point 1 0 150 10)")" == "#FFFFFF" ]]; }
help_hidden() { ! help_shown; }

# The desktop's time is 1500 ms: the two clicks of a double click go a third of it apart, clicks
# that must both count three times it apart, far from the limit on both sides however slow the
# machine is. xdotool spaces the pair itself.
double_click_ms=1500
inside_ms=$((double_click_ms / 3)) outside_ms=$((double_click_ms * 3))
now_ms() { echo $(($(date +%s%N) / 1000000)); }
click_answer_8_at() {  # ms since the epoch: one click on answer "8" (row 3, column 4) then
    local wait_ms=$(($1 - $(now_ms)))
    ((wait_ms > 0)) && sleep "$((wait_ms / 1000)).$(printf '%03d' $((wait_ms % 1000)))"
    last_click=$(now_ms)
    rw_click_cell 3 4 80 20
}

# Answer "8" with no task chosen: each click on it that counts is a wrong answer.
rw_shot before
zero=$(rw_signature before "$error_panel")
point=$(rw_cell_point 3 4 80 20)
xdotool mousemove --window "$RW_WIN" "${point%,*}" "${point#*,}" \
    click --repeat 2 --delay "$inside_ms" 1
last_click=$(now_ms)
# The program handles input in order: once the help panel that "?" opens has shown, both clicks
# have been handled, and drawn with it.
rw_click $((846 + 8 + 8 + 15)) $((38 + 14 + 32 + 15))
rw_poll "$RW_PATIENCE" help_shown || rw_abort "the help panel did not show"
after_pair=$(rw_signature help "$error_panel")
rw_expect_ne "the first of two clicks $inside_ms ms apart counts" "$after_pair" "$zero"
# What one error looks like: «Повторить» sets the counter back, then one single click.
rw_click $((16 + 368 + 51)) $((154 + 248 + 15))  # "закрыть"
rw_poll "$RW_PATIENCE" help_hidden || rw_abort "the help panel did not close"
rw_click $((846 + 8 + 84)) $((38 + 384 + 15))    # «Повторить»
rw_poll "$RW_PATIENCE" errors_are "$zero" || rw_abort "«Повторить» did not clear the errors"
click_answer_8_at $((last_click + outside_ms))
rw_poll "$RW_PATIENCE" errors_change_from "$zero" || rw_abort "a single click counted no error"
one=$(errors_shown)
rw_expect_eq "two clicks $inside_ms ms apart, within the desktop's $double_click_ms ms, count once" \
    "$after_pair" "$one"
click_answer_8_at $((last_click + outside_ms))
if rw_poll "$RW_PATIENCE" errors_change_from "$one"; then
    rw_ok "a click $outside_ms ms after the last counts again"
else
    rw_fail "a click $outside_ms ms after the last counted no error"
fi
rw_finish
