#!/usr/bin/env bash
# The portable zip's program, run from the folder it unpacks into on a USB stick: a fresh Wine
# prefix with the stick as drive D: and no other drive than C:, so that nothing outside the folder
# (such as the Qt the program was built with) can stand in for a file it lacks. The window shows,
# with its title and size, and «выход» ends the program with status 0. A DLL missing from the
# folder ends the program before any window, and the failure names the DLL.
#
#   zip_run_test.sh path/to/kvadreli-VERSION-windows-x64.zip VERSION

# shellcheck source=../../app/real_window/real_window_helpers.sh
# shellcheck disable=SC2317  # plug_in_the_stick runs through rw_start
source "$(dirname "$0")/../../app/real_window/real_window_helpers.sh"
source_dir=$(cd "$(dirname "$0")/../../.." && pwd)
zip=${1:-} version=${2:-}
[[ -f "$zip" && -n "$version" ]] || { echo "usage: $0 ZIP VERSION" >&2; exit 2; }
zip=$(cd "$(dirname "$zip")" && pwd)/$(basename "$zip")
folder=kvadreli-$version-windows-x64

# The stick: the zip unpacked where drive D: points, every drive but C: and D: taken away.
plug_in_the_stick() {
    local stick=$WINE_PREFIX_DIR/stick drive
    mkdir "$stick"
    unzip -q "$zip" -d "$stick" || rw_abort "unzip failed"
    for drive in "$WINEPREFIX"/dosdevices/*:; do
        [[ "$(basename "$drive")" == c: ]] || rm -f "$drive"
    done
    ln -s "$stick" "$WINEPREFIX/dosdevices/d:"
    # Started as from Explorer, in its own folder.
    cd "$stick/$folder" || rw_abort "no folder $folder in the zip"
}
# shellcheck disable=SC2034  # read by rw_start
RW_BEFORE_PROGRAM=plug_in_the_stick
start=$(rw_now_us)
rw_start "D:\\$folder\\kvadreli.exe"
echo "note: from the session up to the window painted: $(( ($(rw_now_us) - start) / 1000 )) ms, the prefix included"

layout=$source_dir/src/layout/window_layout.h
title=$(sed -n 's/.*kTitle = "\(.*\)";.*/\1/p' "$layout")
size="$(sed -n 's/.*kClientWidth = \([0-9]*\);.*/\1/p' "$layout")x$(sed -n 's/.*kClientHeight = \([0-9]*\);.*/\1/p' "$layout")"
rw_expect_eq "title" "$(rw_prop _NET_WM_NAME -notype -f _NET_WM_NAME 8c)" \
    "$(printf '%s' "$title" | od -An -tu1 -v | xargs | sed 's/ /, /g')"
rw_expect_eq "client size" "${RW_W}x${RW_H}" "$size"

rw_exit_by_button 10
rw_finish
