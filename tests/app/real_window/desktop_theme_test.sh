#!/usr/bin/env bash
# The program on a desktop for which Qt would load a platform theme of its own. On a GTK-based
# desktop a settings manager (xsettingsd) publishes the desktop's double-click time, 1500 ms; on
# KDE Plasma it is in the user's kdeglobals (over a system one's 300 ms), on LXQt in lxqt.conf.
# The session's variables name the desktop. Qt loads no GTK, KDE or LXQt theme there, yet two
# clicks 700 ms apart on an answer cell are one double click, which acts once, as the desktop's
# time says; clicks further apart than that time both count. A platform theme that the user names
# is loaded as always. What the session hands on without a theme still holds on Plasma: the cursor
# theme and size of the X resources (Adwaita at 48 px), and (plasma6-scaled) the scale of Xft.dpi.
#
#   desktop_theme_test.sh path/to/kvadreli gnome|xfce|named-gtk3|plasma5|plasma6|plasma6-scaled|lxqt

# shellcheck source=real_window_helpers.sh
# shellcheck disable=SC2317  # the conditions below run through rw_poll
source "$(dirname "$0")/real_window_helpers.sh"
case "${2:-}" in
gnome) RW_PROGRAM_ENV=(XDG_CURRENT_DESKTOP=GNOME QT_QPA_PLATFORMTHEME=) ;;
xfce) RW_PROGRAM_ENV=(XDG_CURRENT_DESKTOP=XFCE QT_QPA_PLATFORMTHEME=) ;;
named-gtk3) RW_PROGRAM_ENV=(XDG_CURRENT_DESKTOP=GNOME QT_QPA_PLATFORMTHEME=gtk3) ;;
plasma5 | plasma6 | plasma6-scaled)
    version=${2#plasma}
    RW_PROGRAM_ENV=(XDG_CURRENT_DESKTOP=KDE KDE_FULL_SESSION=true
        KDE_SESSION_VERSION="${version%-scaled}" QT_QPA_PLATFORMTHEME=) ;;
lxqt) RW_PROGRAM_ENV=(XDG_CURRENT_DESKTOP=LXQt QT_QPA_PLATFORMTHEME=) ;;
*)
    echo "usage: desktop_theme_test.sh PROGRAM gnome|xfce|named-gtk3|plasma5|plasma6|plasma6-scaled|lxqt" >&2
    exit 2
    ;;
esac
# The rest of the desktop that a theme would read: a home and system settings folder of the
# test's own, no GTK theme chosen.
home=$(mktemp -d)
RW_PROGRAM_ENV+=(HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_CONFIG_DIRS="$home/xdg"
    GTK_THEME= DESKTOP_SESSION=)
mkdir -p "$home/.config/lxqt" "$home/xdg"
case "$2" in
plasma*)
    # A light button face of the desktop's own too, which only a KDE theme would hand on.
    printf '[Colors:Button]\nBackgroundNormal=239,223,191\n\n[KDE]\nDoubleClickInterval=1500\n' \
        >"$home/.config/kdeglobals"
    printf '[KDE]\nDoubleClickInterval=300\n' >"$home/xdg/kdeglobals"
    # The cursor themes the program may find: Adwaita alone. A name a theme lacks is looked up
    # in the system's default theme, which a desktop install points elsewhere (Plasma: Breeze,
    # whose hand is drawn larger); with Adwaita alone the hand is Adwaita's at every machine.
    mkdir -p "$home/icons"
    ln -s /usr/share/icons/Adwaita "$home/icons/Adwaita"
    RW_PROGRAM_ENV+=(XCURSOR_PATH="$home/icons") ;;
lxqt) printf '[General]\ntheme=frost\n\n[Qt]\ndoubleClickInterval=1500\n' \
    >"$home/.config/lxqt/lxqt.conf" ;;
esac

manager_ready() { grep -q 'Took ownership of selection _XSETTINGS_S0' "$RW_DIR/others.log"; }
start_settings_manager() {
    command -v xsettingsd >/dev/null ||
        rw_abort "no xsettingsd; scripts/install-deps test installs it"
    printf 'Net/DoubleClickTime 1500\n' >"$home/xsettingsd.conf"
    rw_spawn xsettingsd -c "$home/xsettingsd.conf"
    rw_poll "$RW_PATIENCE" manager_ready || rw_abort "xsettingsd did not take over the settings"
}
# The X resources a Plasma session sets for its programs.
set_desktop_resources() {
    local resources
    resources=$(printf 'Xcursor.theme:\tAdwaita\nXcursor.size:\t48\n')
    [[ "$1" == plasma6-scaled ]] && resources+=$(printf '\nXft.dpi:\t120')
    xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "$resources"
}
# shellcheck disable=SC2034  # read by rw_start
case "$2" in
plasma*) RW_BEFORE_PROGRAM="set_desktop_resources $2" ;;
lxqt) ;;
*) RW_BEFORE_PROGRAM=start_settings_manager ;;
esac
rw_start "$1"
trap 'rw_cleanup; rm -rf "$home"' EXIT

gtk_loaded() { grep -qE '/libgtk-3\.so|/platformthemes/libqgtk3\.so' "/proc/$RW_PID/maps"; }
# A theme plugin of any desktop, or KDE's or LXQt's libraries.
theme_loaded() { grep -qE '/platformthemes/|/libKF[56]|/liblxqt' "/proc/$RW_PID/maps"; }
if [[ "$2" == plasma* || "$2" == lxqt ]]; then
    if theme_loaded; then
        rw_fail "a platform theme is loaded on $2: $(grep -oE '/[^ ]*(platformthemes/|libKF[56]|liblxqt)[^ ]*' "/proc/$RW_PID/maps" | sort -u | tr '\n' ' ')"
    else
        rw_ok "no platform theme loaded on $2"
    fi
    if [[ "$2" == plasma6-scaled ]]; then
        rw_expect_eq "the window at Xft.dpi's 125 %" "${RW_W}x${RW_H}" "1296x716"
        rw_finish
    fi
    if [[ "$2" == plasma* ]]; then
        # The pointer over a task cell, in the resources' cursor theme and size.
        point=$(rw_cell_point 0 0 150 90)
        xdotool mousemove --window "$RW_WIN" "${point%,*}" "${point#*,}"
        cursor_is_large() { [[ "$(python3 "$(dirname "$0")/cursor_size.py")" == 48x48 ]]; }
        if rw_poll "$RW_PATIENCE" cursor_is_large; then
            rw_ok "the cursor theme and size of the X resources: 48x48"
        else
            rw_fail "the pointer is $(python3 "$(dirname "$0")/cursor_size.py"), not the resources' 48x48"
        fi
        # Qt's own KDE theme (in Qt 6.4, where Debian has no plasma-integration for Qt 6) would
        # have handed on the desktop's button face.
        task_face=$(rw_pixels settle "$(rw_cell_point 0 0 150 90)")
        rw_expect_eq "the task cells keep the window's own face, not kdeglobals'" "$task_face" "#EFEFEF"
    fi
elif [[ "$2" == named-gtk3 ]]; then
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
