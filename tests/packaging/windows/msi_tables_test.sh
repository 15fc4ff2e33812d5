#!/usr/bin/env bash
# What the MSI tells Windows Installer, read from its tables with msiinfo: a 64-bit package,
# installed per machine into Program Files; the upgrade code fixed in the WiX source, with the
# upgrade rows and actions by which a newer version replaces an older one and an older one is
# refused; the product's name and version; the owl for Add/Remove Programs (an icon of 16, 32, 48
# and 256 px); the Start-menu shortcuts, one for the desktop entry and one for each of its
# actions with their arguments; and the Cyrillic code page its Russian texts are written in.
#
#   msi_tables_test.sh path/to/kvadreli-VERSION-windows-x64.msi VERSION

# shellcheck source=../checks.sh
source "$(dirname "$0")/../checks.sh"
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "$here/../../.." && pwd)
# shellcheck source=msi_helpers.sh
source "$here/msi_helpers.sh"
MSI=${1:-} version=${2:-}
[[ -f "$MSI" && -n "$version" ]] || { echo "usage: $0 X.msi VERSION" >&2; exit 2; }

summary=$(msiinfo suminfo "$MSI")
check_eq "a 64-bit package" "$(sed -n 's/^Template: \([^;]*\);.*/\1/p' <<<"$summary")" x64
check_eq "the database's code page (Cyrillic)" \
    "$(msiinfo export "$MSI" _ForceCodepage | tr -d '\r' | awk -F'\t' 'NF == 2 { print $1 }')" 1251

upgrade_code=$(sed -n 's/.*UpgradeCode="\([0-9A-F-]*\)".*/\1/p' \
    "$source_dir/packaging/windows/kvadreli.wxs.in")
check_eq "the upgrade code fixed in the source" "$(msi_property UpgradeCode)" "{$upgrade_code}"
check_eq "per machine" "$(msi_property ALLUSERS)" 1
check_eq "the version" "$(msi_property ProductVersion)" "$version"
check_eq "the name" "$(msi_property ProductName)" КВАДРЕЛИ
# Upgrade rows: versions up to this one (not included) are found and removed; a later one found
# means this one is older and is refused.
check_eq "the upgrade rows" "$(msi_table Upgrade | cut -f1-5 | sort)" "$(printf '%s\n' \
    "{$upgrade_code}	$version			2" "{$upgrade_code}		$version		1" | sort)"
actions=$(msi_table InstallExecuteSequence | cut -f1 | xargs)
for action in FindRelatedProducts RemoveExistingProducts; do
    check "$action in the install" grep -qw "$action" <<<"$actions"
done
check "a later version found is refused" grep -q 'WIX_DOWNGRADE_DETECTED' \
    <<<"$(msi_table LaunchCondition)"

check_eq "installed into Program Files" \
    "$(msi_table Directory | awk -F'\t' '$1 == "INSTALLDIR" { print $2 }')" ProgramFiles64Folder
check_eq "Add/Remove Programs' icon" "$(msi_property ARPPRODUCTICON)" owl.ico
msiinfo extract "$MSI" Icon.owl.ico >"$SCRATCH/owl.ico" || check_fail "no icon owl.ico"
check_eq "the icon's sizes" "$(identify -format '%wx%h ' "$SCRATCH/owl.ico" 2>/dev/null | xargs)" \
    "16x16 32x32 48x48 256x256"

# The shortcuts: name, target, arguments, the desktop entry's and its actions' (as the entry's
# own test of them reads them).
name=$(entry_text "Desktop Entry" Name)
expected=$(entry_shortcuts | awk -F'\t' -v OFS='\t' '{ print $1, "[INSTALLDIR]kvadreli.exe", $2 }')
check_eq "the shortcuts: name, target, arguments" \
    "$(msi_table Shortcut | awk -F'\t' '{ print $3 "\t" $5 "\t" $6 }' | sort)" "$expected"
check_eq "the shortcuts in the Start menu's folder of the program" \
    "$(msi_table Shortcut | cut -f2 | sort -u)" MenuFolder
check_eq "that folder" "$(msi_table Directory | awk -F'\t' '$1 == "MenuFolder" { print $2 "\t" $3 }')" \
    "ProgramMenuFolder	$name"
check "the folder goes with the shortcuts" grep -q "^MenuFolder	Shortcuts		MenuFolder	2" \
    <<<"$(msi_table RemoveFile)"

checks_finish
