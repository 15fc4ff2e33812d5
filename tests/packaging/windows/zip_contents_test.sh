#!/usr/bin/env bash
# The portable zip holds one folder with the program and exactly what it needs on Windows: every
# DLL that the .exe, the DLLs and the plugins import is in the folder or one of Windows' own, and
# every DLL in it is imported by one of them; the platform plugin and the Windows style in the
# folders Qt looks in; nothing else; every file stripped; under 15 MB.
#
#   zip_contents_test.sh path/to/kvadreli-VERSION-windows-x64.zip VERSION MINGW-LIB-DIR OBJDUMP
#
# Windows' own DLLs are those that mingw-w64 has an import library for in MINGW-LIB-DIR
# (libkernel32.a for KERNEL32.dll), and the API sets (api-ms-win-*).

# shellcheck source=../checks.sh
source "$(dirname "$0")/../checks.sh"
zip=${1:-} version=${2:-} system_libs=${3:-} objdump=${4:-}
[[ -f "$zip" && -n "$version" && -d "$system_libs" && -n "$objdump" ]] ||
    { echo "usage: $0 ZIP VERSION MINGW-LIB-DIR OBJDUMP" >&2; exit 2; }

size=$(stat -c %s "$zip")
echo "note: the zip is $size bytes ($(( size / 1024 / 1024 )) MB)"
if ((size < 15 * 1024 * 1024)); then check_ok "under 15 MB"; else check_fail "$size bytes, 15 MB or more"; fi

unzip -q "$zip" -d "$SCRATCH/unpacked" || checks_abort "unzip failed"
folder=kvadreli-$version-windows-x64
check_eq "one folder at the top" "$(ls -A "$SCRATCH/unpacked")" "$folder"
cd "$SCRATCH/unpacked/$folder" || checks_abort "no folder $folder"

files=$(find . -type f -printf '%P\n' | sort)
check_eq "the program at the top" "$(grep -x 'kvadreli.exe' <<<"$files")" kvadreli.exe
check_eq "the Windows platform plugin" "$(grep -x 'platforms/.*' <<<"$files")" platforms/qwindows.dll
check_eq "one Windows style" "$(grep -c -E '^styles/q(windowsvista|modernwindows)style\.dll$' <<<"$files")" 1
check_eq "nothing but the program, DLLs beside it and plugins in their folders" \
    "$(grep -v -x -E 'kvadreli\.exe|[^/]+\.dll|(platforms|styles|imageformats)/[^/]+\.dll' <<<"$files")" ""

lower() { tr '[:upper:]' '[:lower:]'; }
imports() {  # file
    "$objdump" -p "$1" | sed -n 's/^[[:space:]]*DLL Name: //p' | tr -d '\r'
}
beside=$(find . -maxdepth 1 -type f -iname '*.dll' -printf '%f\n' | lower | sort)
imported=""
missing=""
while IFS= read -r file; do
    while IFS= read -r dll; do
        [[ -n "$dll" ]] || continue
        name=$(lower <<<"$dll")
        imported+="$name"$'\n'
        grep -qx -F "$name" <<<"$beside" && continue
        [[ "$name" == api-ms-* || "$name" == ext-ms-* || -f "$system_libs/lib${name%.dll}.a" ]] &&
            continue
        missing+="$file needs $dll; "
    done < <(imports "$file")
done <<<"$files"
check_eq "every DLL imported is in the folder or Windows' own" "$missing" ""
unused=$(comm -23 <(echo "$beside") <(sort -u <<<"$imported") | xargs)
check_eq "every DLL in the folder is imported by something in it" "$unused" ""
for dll in qt6core.dll qt6gui.dll qt6widgets.dll libgcc_s_seh-1.dll libstdc++-6.dll libwinpthread-1.dll; do
    check "$dll beside the program" grep -qx "$dll" <<<"$beside"
done

unstripped=""
while IFS= read -r file; do
    "$objdump" -h "$file" | grep -q -E '\.debug_' && unstripped+="$file "
done <<<"$files"
check_eq "every file stripped of debugging sections" "$unstripped" ""

checks_finish
