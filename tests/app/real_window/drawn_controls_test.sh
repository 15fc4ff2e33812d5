#!/usr/bin/env bash
# What the window draws besides the board, as the screen shows it: the push buttons in the
# desktop's style (Fusion on Linux, windowsvista on Windows: a flat frame of one colour around
# the face, the caption on it; not a blank rectangle, nor the raised bevel of Qt's classic
# "windows" style, which is all a Windows program gets without its style plugin), the owl
# pixel for pixel as its GIF has it, and the help panel's heading and its instructions in the five
# lines the layout gives them.
#
#   drawn_controls_test.sh path/to/kvadreli

# shellcheck source=real_window_helpers.sh
# shellcheck disable=SC2317  # the conditions below run through rw_poll
source "$(dirname "$0")/real_window_helpers.sh"
rw_start "$1"

# A button as drawn: its face (the colour at a quarter of its height, clear of the caption), a
# frame of one other colour along its four edges, not the white behind the button, and the
# caption's colours in its middle.
expect_button() {  # shot name "x y width height"
    local x y w h face edges caption
    read -r x y w h <<<"$3"
    face=$(rw_pixels "$1" "$((x + 4)),$((y + h / 4))")
    edges=$(rw_pixels "$1" "$((x + w / 2)),$y" "$((x + w / 2)),$((y + h - 1))" \
        "$x,$((y + h / 2))" "$((x + w - 1)),$((y + h / 2))")
    caption=$(rw_colours "$1" "$((x + 3)) $((y + 3)) $((w - 6)) $((h - 6))")
    rw_expect_lacks "«$2»: a frame along its edges, not its face ($edges)" "$edges" "$face"
    rw_expect_lacks "«$2»: not white along its edges" "$edges" "#FFFFFF"
    rw_expect_eq "«$2»: its frame one colour all round" "$(tr ' ' '\n' <<<"$edges" | sort -u | wc -l)" 1
    if (($(wc -w <<<"$caption") > 2)); then rw_ok "«$2»: its caption on its face"
    else rw_fail "«$2» shows no caption: only $caption inside its frame"; fi
}

rw_shot start
# In the client area: the score column GroupBox27 at 846,38; «?» in its help box (8,14).
expect_button start "?" "$((846 + 8 + 8)) $((38 + 14 + 32)) 30 30"
expect_button start "Повторить" "$((846 + 8)) $((38 + 384)) 169 30"
expect_button start "выход" "$((846 + 8)) $((38 + 488)) 169 30"

# The owl, Image11, at 94,14 in the help box: the GIF over the colour behind it.
owl_x=$((846 + 8 + 94)) owl_y=$((38 + 14 + 14))
behind=$(rw_pixels start "$owl_x,$owl_y")
gif=$(dirname "$0")/../../../assets/owl.gif
convert "$RW_DIR/start.ppm" -crop "67x78+$owl_x+$owl_y" +repage "$RW_DIR/owl_shown.png"
convert "$gif" -background "$behind" -flatten "$RW_DIR/owl_expected.png"
differing=$(compare -metric AE "$RW_DIR/owl_shown.png" "$RW_DIR/owl_expected.png" null: 2>&1)
rw_expect_eq "the owl's pixels that differ from its GIF over $behind" "$differing" 0

# The help panel: its heading (Label14 at 8,8) and the instructions (Label15 at 16,56, 468 by
# 110, in lines 22 pixels apart: five of them) in the panel at 16,154.
rw_click $((846 + 8 + 8 + 15)) $((38 + 14 + 32 + 15))
panel_open() { rw_shot help && [[ "$(rw_pixels help "$(rw_cell_point 1 0 150 10)")" == "#FFFFFF" ]]; }
rw_poll "$RW_PATIENCE" panel_open || rw_abort "the help panel did not open"
rw_expect_ne "the heading «справка» shows" "$(rw_colours help "$((16 + 8)) $((154 + 8)) 72 23")" \
    "#FFFFFF"
# The rows of the instructions with anything but the panel's white, as runs: one per line.
lines=$(convert "$RW_DIR/help.ppm" -crop "468x110+$((16 + 16))+$((154 + 56))" +repage \
    -threshold 90% -negate -scale 1x110! -depth 8 txt:- |
    awk 'NR > 1 { split($2, p, /[,:]/); ink = ($3 != "#000000") 
                  if (ink && !inside) runs++; inside = ink } END { print runs + 0 }')
rw_expect_eq "the instructions in five lines" "$lines" 5
expect_button help "закрыть" "$((16 + 368)) $((154 + 248)) 102 30"

rw_finish
