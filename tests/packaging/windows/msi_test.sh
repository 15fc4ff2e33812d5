#!/usr/bin/env bash
# The MSI as a school's administrator deploys it, on a fresh Wine prefix standing in for a
# Windows machine: installed silently (msiexec /i … /qn, as group policy does it), with its files
# in Program Files, its Start-menu shortcuts (the desktop entry's and one for each of its
# actions) and its Add/Remove Programs entry with the owl; the program started from the main
# shortcut's command line and played there: its title, its client size, on top, a match and a
# miss, each counted, and «выход» ending it with status 0; then removed silently (msiexec /x …
# /qn), after which the prefix holds the same files, folders and registry as before the install.
#
#   msi_test.sh path/to/kvadreli-VERSION-windows-x64.msi VERSION

# shellcheck source=../../app/real_window/real_window_helpers.sh
# shellcheck disable=SC2317  # the conditions below run through rw_poll
source "$(dirname "$0")/../../app/real_window/real_window_helpers.sh"
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "$here/../../.." && pwd)
msi=${1:-} version=${2:-}
[[ -f "$msi" && -n "$version" ]] || { echo "usage: $0 path/to/X.msi VERSION" >&2; exit 2; }
msi=$(cd "$(dirname "$msi")" && pwd)/$(basename "$msi")
for tool in msiinfo wine wineboot python3 iconv; do
    command -v "$tool" >/dev/null || { echo "FAIL: no $tool" >&2; exit 1; }
done
scratch=$(mktemp -d)
# shellcheck source=msi_helpers.sh
source "$here/msi_helpers.sh"
# shellcheck disable=SC2034  # read by msi_helpers.sh
MSI=$msi

# --- what the MSI says, and what the desktop entry and the layout say it should --------------
product_code=$(msi_property ProductCode)
product_name=$(msi_property ProductName)
install_folder=$(msi_table Directory | awk -F'\t' '$1 == "INSTALLDIR" && $2 == "ProgramFiles64Folder" { print $3 }')
menu_folder=$(msi_table Directory | awk -F'\t' '$1 == "MenuFolder" && $2 == "ProgramMenuFolder" { print $3 }')
[[ -n "$product_code" && -n "$install_folder" && -n "$menu_folder" ]] ||
    rw_abort "the MSI names no product code, install folder or Start-menu folder"
install_dir="C:\\Program Files\\$install_folder"
program="$install_dir\\kvadreli.exe"

entry_name=$(entry_text "Desktop Entry" Name)
expected_shortcuts=$(entry_shortcuts)
rw_expect_eq "product name is the entry's" "$product_name" "$entry_name"
rw_expect_eq "product version" "$(msi_property ProductVersion)" "$version"

layout=$source_dir/src/layout/window_layout.h
layout_int() { sed -n "s/.*constexpr int $1 = \([0-9]*\);.*/\1/p" "$layout"; }
title=$(sed -n 's/.*kTitle = "\(.*\)";.*/\1/p' "$layout")
client_size="$(layout_int kClientWidth)x$(layout_int kClientHeight)"

# --- install ------------------------------------------------------------------------------------
install_and_read_shortcut() {
    local start status
    wine_drive_c_listing "$scratch/files.before"
    wine_reg_export "" "$scratch/registry.before"
    start=$(rw_now_us)
    on_windows msiexec /i "$(windows_path "$msi")" /qn >"$scratch/install.log" 2>&1
    status=$?
    echo "note: msiexec /i /qn took $(( ($(rw_now_us) - start) / 1000 )) ms"
    rw_expect_eq "msiexec /i /qn exit status" "$status" 0
    ((status == 0)) || { cat "$scratch/install.log" >&2; rw_abort "the MSI did not install"; }
    wine_drive_c_listing "$scratch/files.installed"

    # The files: in the install folder, exactly those of the File table, in their folders.
    local unix_dir
    unix_dir=$(unix_path "$install_dir")
    rw_expect_eq "the program's files in $install_dir" \
        "$(cd "$unix_dir" 2>/dev/null && find . -type f -printf '%P\n' | sort | xargs)" \
        "$(msi_files | sort | xargs)"

    # The shortcuts: in the Start menu's folder for the program, with the entry's names and the
    # arguments of its actions, each starting the installed program in its folder.
    local added links link name command target arguments workdir found=""
    added=$(comm -13 "$scratch/files.before" "$scratch/files.installed")
    links=$(grep "Start Menu/Programs/$menu_folder/.*\.lnk$" <<<"$added")
    rw_expect_ne "shortcuts in the Start menu's folder «$menu_folder»" "$links" ""
    while IFS= read -r link; do
        [[ -n "$link" ]] || continue
        name=$(basename "$link" .lnk)
        command=$(python3 "$here/shortcut_command.py" "$WINEPREFIX/drive_c/$link") ||
            { rw_fail "shortcut «$name» cannot be read"; continue; }
        { read -r target; read -r arguments; read -r workdir; } <<<"$command"
        rw_expect_eq "shortcut «$name» starts" "$target" "$program"
        rw_expect_eq "shortcut «$name» starts it in" "${workdir%\\}" "$install_dir"
        found+="$name"$'\t'"$arguments"$'\n'
        if [[ "$name" == "$entry_name" ]]; then
            # shellcheck disable=SC2034  # read by rw_start
            RW_PROGRAM=$target
            # shellcheck disable=SC2034  # read by rw_start
            read -r -a RW_PROGRAM_ARGS <<<"$arguments"
            cd "$(unix_path "$workdir")" || rw_fail "no folder $workdir"
        fi
    done <<<"$links"
    rw_expect_eq "the shortcuts, named as the desktop entry and its actions, with their arguments" \
        "$(sort <<<"${found%$'\n'}")" "$expected_shortcuts"

    # Add/Remove Programs: the product's entry, and its icon, the owl the MSI carries.
    wine_reg_export "$(uninstall_key "$product_code")" "$scratch/uninstall.reg"
    rw_expect_eq "Add/Remove Programs: the name" "$(reg_value "$scratch/uninstall.reg" DisplayName)" \
        "$entry_name"
    rw_expect_eq "Add/Remove Programs: the version" \
        "$(reg_value "$scratch/uninstall.reg" DisplayVersion)" "$version"
    local removal
    removal=$(reg_value "$scratch/uninstall.reg" UninstallString)
    if [[ "${removal,,}" == "msiexec.exe /"[ix]"${product_code,,}" ]]; then
        rw_ok "Add/Remove Programs: removal by msiexec ($removal)"
    else
        rw_fail "Add/Remove Programs: removal by '$removal', not msiexec of $product_code"
    fi
    local icon
    icon=$(grep -h '"ProductIcon"=' <<<"$(wine_reg_export "HKEY_LOCAL_MACHINE\\Software\\Classes\\Installer\\Products\\$(packed_guid "$product_code")" /dev/stdout)" |
        sed 's/^"ProductIcon"="//; s/"$//; s/\\\\/\\/g')
    msiinfo extract "$msi" Icon.owl.ico >"$scratch/owl.ico"
    if [[ -n "$icon" ]] && cmp -s "$(unix_path "$icon")" "$scratch/owl.ico"; then
        rw_ok "Add/Remove Programs shows the owl ($icon)"
    else
        rw_fail "Add/Remove Programs' icon is '$icon', not the MSI's owl"
    fi
}

# The File table's files as paths in the install folder.
msi_files() {
    local dirs
    dirs=$(msi_table Directory)
    msi_table Component | awk -F'\t' '{ print $1 "\t" $3 }' >"$scratch/components"
    msi_table File | awk -F'\t' -v dirs="$dirs" '
        BEGIN { n = split(dirs, rows, "\n")
                for (i = 1; i <= n; i++) { split(rows[i], f, "\t"); parent[f[1]] = f[2]; name[f[1]] = f[3] } }
        FNR == NR { split($0, f, "\t"); dir_of[f[1]] = f[2]; next }
        { d = dir_of[$2]; path = $3
          while (d != "INSTALLDIR" && d != "") { path = name[d] "/" path; d = parent[d] }
          print path }' "$scratch/components" -
}

# --- the installed program, started as its shortcut starts it ---------------------------------
# shellcheck disable=SC2034  # read by rw_start
RW_BEFORE_PROGRAM=install_and_read_shortcut
start=$(rw_now_us)
rw_start "$program"
# Back out of the program's folder, which the shortcut started it in: Windows removes no folder
# that a process has as its current one, and msiexec below is started from here.
cd "$scratch" || exit 1
echo "note: the installed program's window painted $(( ($(rw_now_us) - start) / 1000 )) ms after the session was up"

title_bytes=$(printf '%s' "$title" | od -An -tu1 -v | xargs | sed 's/ /, /g')
rw_expect_eq "title" "$(rw_prop _NET_WM_NAME -notype -f _NET_WM_NAME 8c)" "$title_bytes"
rw_expect_eq "client size, as the layout has it" "${RW_W}x${RW_H}" "$client_size"
rw_expect_has "on top (_NET_WM_STATE)" "$(rw_prop _NET_WM_STATE)" _NET_WM_STATE_ABOVE

# A match, "3,2 : 0,4" (row 0, column 0) with "8" (row 3, column 4), and a miss, "0,084 : 0,04"
# (row 0, column 1) with "0,4" (row 2, column 4), by clicks; the counters read from the screen.
rw_shot start
task_colour=$(rw_cell_fill start 0 0)
rw_expect_eq "both counters show the same at start (0)" "$(rw_counter start matches)" \
    "$(rw_counter start misses)"
rw_click_cell 0 0 20 15
rw_click_cell 3 4 80 50
matched() { rw_shot matched && [[ "$(rw_cell_fill matched 0 0) $(rw_cell_fill matched 3 4)" == \
    "$RW_ANSWER_COLOUR $task_colour" ]]; }
rw_poll "$RW_PATIENCE" matched || true
rw_expect_eq "the pair matched by clicks swaps its colours" \
    "$(rw_cell_fill matched 0 0) $(rw_cell_fill matched 3 4)" "$RW_ANSWER_COLOUR $task_colour"
rw_expect_ne "«выполнено» counts the match" "$(rw_counter matched matches)" "$(rw_counter start matches)"
rw_expect_eq "«ошибки» stays at 0" "$(rw_counter matched misses)" "$(rw_counter start misses)"
rw_click_cell 0 1 70 50
rw_click_cell 2 4 20 85
missed() { rw_shot missed && [[ "$(rw_cell_fill missed 2 4)" == "#FF0000" ]]; }
rw_poll "$RW_PATIENCE" missed || true
rw_expect_eq "the wrong answer turns red" "$(rw_cell_fill missed 2 4)" "#FF0000"
rw_expect_eq "«ошибки» counts the miss: it shows what «выполнено» shows after one match (1)" \
    "$(rw_counter missed misses)" "$(rw_counter matched matches)"
rw_expect_eq "«выполнено» stays as it was" "$(rw_counter missed matches)" "$(rw_counter matched matches)"

rw_exit_by_button 10

# --- removal ------------------------------------------------------------------------------------
start=$(rw_now_us)
on_windows msiexec /x "$(windows_path "$msi")" /qn >"$scratch/remove.log" 2>&1
status=$?
echo "note: msiexec /x /qn took $(( ($(rw_now_us) - start) / 1000 )) ms"
rw_expect_eq "msiexec /x /qn exit status" "$status" 0
wine_drive_c_listing "$scratch/files.removed"
# Windows Installer's own folder, which every Windows machine has, may stay (empty: a file in it
# would be listed).
rw_expect_eq "files and folders left after removal" \
    "$(comm -13 "$scratch/files.before" "$scratch/files.removed" | grep -vx 'windows/Installer/' |
        xargs -r -d '\n' printf '%s; ')" ""
wine_reg_export "" "$scratch/registry.removed"
rw_expect_eq "registry keys and values left after removal" \
    "$(python3 "$here/registry_left.py" "$scratch/registry.before" "$scratch/registry.removed" |
        head -n 20)" ""

rm -rf "$scratch"
rw_finish
