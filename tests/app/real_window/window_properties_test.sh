#!/usr/bin/env bash
# What the program tells the window manager about its window, read back from the X server: title,
# class, desktop entry, icon, size, place, stacking, type, size hints and the Motif hints that
# take away the minimise and maximise functions; and what openbox makes of them.
#
#   window_properties_test.sh path/to/kvadreli

# shellcheck source=real_window_helpers.sh
source "$(dirname "$0")/real_window_helpers.sh"
rw_start "$1"

# The title as UTF-8 bytes, compared byte for byte whatever the locale of the test run.
title="КВАДРЕЛИ (Деление десятичных дробей)"
title_bytes=$(printf '%s' "$title" | od -An -tu1 -v | xargs | sed 's/ /, /g')
rw_expect_eq "title (_NET_WM_NAME, bytes)" "$(rw_prop _NET_WM_NAME -notype -f _NET_WM_NAME 8c)" \
    "$title_bytes"
rw_expect_eq "title is UTF8_STRING" "$(xprop -id "$RW_WIN" _NET_WM_NAME | sed 's/ = .*//')" \
    "_NET_WM_NAME(UTF8_STRING)"
rw_expect_eq "WM_CLASS" "$(rw_prop WM_CLASS)" '"kvadreli", "Kvadreli"'
# The entry the package installs, named as KWin and GNOME Shell look for it.
rw_expect_eq "desktop entry for KWin" "$(rw_prop _KDE_NET_WM_DESKTOP_FILE)" '"ru.kvadreli.Kvadreli"'
rw_expect_eq "desktop entry for GNOME Shell" "$(rw_prop _GTK_APPLICATION_ID)" \
    '"ru.kvadreli.Kvadreli"'

# _NET_WM_ICON: icons one after another, each its width, its height and its pixels (0xAARRGGBB,
# not premultiplied). The largest is the owl as its GIF has it, 67 x 78, centred on a square.
read -ra icon <<<"$(rw_prop _NET_WM_ICON -f _NET_WM_ICON 32c | tr -d ,)"
sizes=() owl_icon=""
for ((i = 0; i + 1 < ${#icon[@]}; i += 2 + icon[i] * icon[i + 1])); do
    sizes+=("${icon[i]}x${icon[i + 1]}")
    if [[ "${icon[i]}x${icon[i + 1]}" == 78x78 ]]; then
        owl_icon="${icon[*]:i+2:78*78}"
    fi
done
rw_expect_eq "icon sizes" "$(printf '%s\n' "${sizes[@]}" | sort -n | xargs)" "16x16 32x32 48x48 78x78"
# The GIF's pixels as the same numbers, transparent ones as 0.
owl_gif=$(convert "$(dirname "$0")/../../../assets/owl.gif" -background none -gravity NorthWest \
    -extent 78x78-5+0 -depth 8 rgba:- | od -An -tu1 -v |
    awk '{ for (i = 1; i <= NF; i++) v[n++] = $i }
         END { for (p = 0; p < n; p += 4) {
                   a = v[p + 3]
                   printf "%s%.0f", (p ? " " : ""), a ? ((a * 256 + v[p]) * 256 + v[p + 1]) * 256 + v[p + 2] : 0 } }')
if [[ -n "$owl_icon" && "$owl_icon" == "$owl_gif" ]]; then
    rw_ok "the 78x78 icon is the owl"
else
    rw_fail "the 78x78 icon is not the owl"
fi

rw_expect_eq "client area" "${RW_W}x${RW_H}" "1037x573"
# The frame's corner is where the window was placed: the client less the frame's left and top.
read -r left _right top _bottom <<<"$(rw_prop _NET_FRAME_EXTENTS | tr -d ,)"
rw_expect_eq "frame top-left on the screen" "$((RW_X - left)),$((RW_Y - top))" "130,60"

rw_expect_has "_NET_WM_STATE" "$(rw_prop _NET_WM_STATE)" _NET_WM_STATE_ABOVE
# The first type listed is the one the program prefers; the rest are fallbacks.
types=$(rw_prop _NET_WM_WINDOW_TYPE)
rw_expect_eq "preferred window type" "${types%%,*}" _NET_WM_WINDOW_TYPE_DIALOG

hints=$(xprop -id "$RW_WIN" WM_NORMAL_HINTS)
minimum=$(sed -n 's/.*program specified minimum size: //p' <<<"$hints")
maximum=$(sed -n 's/.*program specified maximum size: //p' <<<"$hints")
rw_expect_eq "minimum size" "$minimum" "1037 by 573"
rw_expect_eq "maximum size" "$maximum" "1037 by 573"

# _MOTIF_WM_HINTS: flags, functions, decorations, input mode, status. Flag 1 says the functions
# are given, flag 2 the decorations; bit 1 of either field would turn it into "all but these".
read -r flags functions decorations _rest <<<"$(rw_prop _MOTIF_WM_HINTS | tr -d ,)"
if [[ -z "${flags:-}" ]]; then
    rw_fail "_MOTIF_WM_HINTS not set"
else
    rw_expect_eq "Motif hints give the functions" $((flags & 0x1)) 1
    rw_expect_eq "Motif functions listed one by one (no ALL bit)" $((functions & 0x1)) 0
    rw_expect_eq "Motif functions: no minimise" $((functions & 0x8)) 0
    rw_expect_eq "Motif functions: no maximise" $((functions & 0x10)) 0
    rw_expect_eq "Motif functions: close" $((functions & 0x20)) 32
    rw_expect_eq "Motif hints give the decorations" $((flags & 0x2)) 2
    rw_expect_eq "Motif decorations listed one by one (no ALL bit)" $((decorations & 0x1)) 0
    rw_expect_eq "Motif decorations: no minimise box" $((decorations & 0x20)) 0
    rw_expect_eq "Motif decorations: no maximise box" $((decorations & 0x40)) 0
fi

# openbox works out the actions from the hints. It still offers to minimise a window whose Motif
# hints withhold that (its own choice), so that action is not looked at here.
actions=$(rw_prop _NET_WM_ALLOWED_ACTIONS)
for action in _NET_WM_ACTION_MAXIMIZE_HORZ _NET_WM_ACTION_MAXIMIZE_VERT _NET_WM_ACTION_RESIZE; do
    rw_expect_lacks "allowed actions lack $action" "$actions" "$action"
done
for action in _NET_WM_ACTION_CLOSE _NET_WM_ACTION_MOVE; do
    rw_expect_has "allowed actions have $action" "$actions" "$action"
done

rw_finish
