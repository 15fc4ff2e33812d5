#!/usr/bin/env bash
# A newer MSI replaces an older one, as a school's administrator rolls out a new version: this
# version's MSI and one built the same way for the next patch version (msi.cmake with the build's
# inputs) are installed silently one after the other into a fresh Wine prefix; then only the
# newer is installed, with its version, in the same place; the older one, offered again, is
# refused and changes nothing; removing the newer leaves the program's folder and the
# Add/Remove Programs entries gone.
#
#   msi_upgrade_test.sh path/to/kvadreli-VERSION-windows-x64.msi VERSION path/to/msi-inputs.cmake

# shellcheck source=../checks.sh
source "$(dirname "$0")/../checks.sh"
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "$here/../../.." && pwd)
# shellcheck source=msi_helpers.sh
source "$here/msi_helpers.sh"
# shellcheck source=../../lib/wine_prefix.sh
source "$here/../../lib/wine_prefix.sh"
old_msi=${1:-} version=${2:-} inputs=${3:-}
[[ -f "$old_msi" && -n "$version" && -f "$inputs" ]] ||
    { echo "usage: $0 X.msi VERSION msi-inputs.cmake" >&2; exit 2; }
trap 'wine_prefix_remove; checks_cleanup' EXIT

IFS=. read -r major minor patch <<<"$version"
new_version=$major.$minor.$((patch + 1))
new_msi=$SCRATCH/kvadreli-$new_version-windows-x64.msi
cmake -DINPUTS="$inputs" -DVERSION="$new_version" -DWORK_DIR="$SCRATCH/msi" \
    -DOUTPUT="$new_msi" -P "$source_dir/packaging/windows/msi.cmake" >"$SCRATCH/msi.log" 2>&1 ||
    { cat "$SCRATCH/msi.log" >&2; checks_abort "the MSI of $new_version could not be built"; }
MSI=$old_msi old_code=$(msi_property ProductCode)
MSI=$new_msi new_code=$(msi_property ProductCode)
check "a new product code for $new_version" test "$old_code" != "$new_code"

# No display: msiexec /qn shows nothing.
unset DISPLAY
wine_prefix_make || checks_abort "no Wine prefix"
install() {  # msi
    on_windows msiexec /i "$(windows_path "$1")" /qn >>"$SCRATCH/msiexec.log" 2>&1
}
entry_version() {  # product-code: its Add/Remove Programs entry's version, or nothing
    wine_reg_export "$(uninstall_key "$1")" "$SCRATCH/entry.reg"
    reg_value "$SCRATCH/entry.reg" DisplayVersion
}
program_dir=$WINEPREFIX/drive_c/Program\ Files/Kvadreli

install "$old_msi"
check_eq "msiexec /i of $version" "$?" 0
check_eq "$version in Add/Remove Programs" "$(entry_version "$old_code")" "$version"
files_before=$(cd "$program_dir" && find . -type f | sort)

install "$new_msi"
check_eq "msiexec /i of $new_version over it" "$?" 0
check_eq "$new_version in Add/Remove Programs" "$(entry_version "$new_code")" "$new_version"
check_eq "$version gone from Add/Remove Programs" "$(entry_version "$old_code")" ""
check_eq "the same files in the same folder" "$(cd "$program_dir" && find . -type f | sort)" \
    "$files_before"

install "$old_msi"
status=$?
check "$version offered again is refused" test "$status" -ne 0
check_eq "and $new_version stays" "$(entry_version "$new_code")" "$new_version"
check_eq "and $version does not come back" "$(entry_version "$old_code")" ""

on_windows msiexec /x "$(windows_path "$new_msi")" /qn >>"$SCRATCH/msiexec.log" 2>&1
check_eq "msiexec /x of $new_version" "$?" 0
check "the program's folder gone" test ! -e "$program_dir"
check_eq "no entry left in Add/Remove Programs" "$(entry_version "$new_code")$(entry_version "$old_code")" ""
((CHECK_FAILURES > 0)) && { echo "--- msiexec's output:" >&2; cat "$SCRATCH/msiexec.log" >&2; }
checks_finish
