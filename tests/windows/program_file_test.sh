#!/usr/bin/env bash
# The Windows program's file as Windows reads it: a windowed program (no console window of its
# own), with the owl's icon at 16, 32, 48 and 256 pixels, the project's version and a manifest
# that asks for version 6 of the common controls and per-monitor DPI awareness. Read with
# binutils' tools, without running it.
#
#   program_file_test.sh KVADRELI.EXE VERSION
set -euo pipefail
exe=$1
version=$2
faults=0
fault() {
    echo "FAULT: $*" >&2
    faults=$((faults + 1))
}

headers=$(x86_64-w64-mingw32-objdump -p "$exe")
grep -Eq '^Subsystem[[:space:]]+0+2[[:space:]]+\(Windows GUI\)' <<<"$headers" ||
    fault "not a windowed program: $(grep '^Subsystem' <<<"$headers")"

resources=$(x86_64-w64-mingw32-windres -i "$exe" -O rc 2>/dev/null) ||
    { echo "FAULT: windres cannot read the resources of $exe" >&2; exit 1; }

# The icon group, one element per size: "\020\020\000\000" is 16 by 16, a width of 0 stands
# for 256.
sizes=$({ grep -oE '"\\[0-7]{3}\\[0-7]{3}\\000\\000", 1, 32,' <<<"$resources" || true; } |
    while read -r element; do
        width=$((8#${element:2:3}))
        echo $((width == 0 ? 256 : width))
    done | sort -n | tr '\n' ' ')
sizes=${sizes% }
[[ "$sizes" == "16 32 48 256" ]] || fault "the icon's sizes are '$sizes', not 16 32 48 256"

grep -q "FILEVERSION ${version//./, }, 0" <<<"$resources" ||
    fault "no file version $version: $(grep -m1 FILEVERSION <<<"$resources" || echo none)"
grep -q "VALUE \"ProductVersion\", \"$version\"" <<<"$resources" ||
    fault "no product version $version"
grep -q 'name=""Microsoft.Windows.Common-Controls"" version=""6.0.0.0""' <<<"$resources" ||
    fault "the manifest asks for no version 6 of the common controls"
grep -q 'PerMonitorV2' <<<"$resources" || fault "the manifest declares no per-monitor DPI awareness"

if [[ $faults -gt 0 ]]; then
    echo "$faults faults in $exe" >&2
    exit 1
fi
echo "windowed, icon at $sizes px, version $version, manifest with common controls 6 and PerMonitorV2"
