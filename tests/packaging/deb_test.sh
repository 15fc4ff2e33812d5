#!/usr/bin/env bash
# cpack builds the Debian package for the school machines into a scratch folder; its control data
# names the libraries that the executable links to and the fonts it falls back on; it holds the
# program, its menu entry, description and icons at their places; and the program unpacked from it
# starts on an X display, shows its window and ends with status 0 when the window is closed.
#
#   deb_test.sh BUILD_DIR PROJECT_VERSION

source "$(dirname "$0")/checks.sh"
source "$(dirname "$0")/../lib/xsession.sh"
build_dir=$1
version=$2
title="КВАДРЕЛИ (Деление десятичных дробей)"
icon_sizes=(16 22 24 32 48 64 128 256)

out=$SCRATCH/out
# Packing builds the tree's "preinstall" first and reads every library the program links to: on a
# loaded machine, and with the sanitizers' larger program, that takes a good while. What it took is
# told, so that a run that ran out of time shows where.
echo "packing with cpack -G DEB ..."
pack_start=$SECONDS
cpack -G DEB --config "$build_dir/CPackConfig.cmake" -B "$out" >"$SCRATCH/cpack.log" 2>&1 ||
    { cat "$SCRATCH/cpack.log" >&2; checks_abort "cpack -G DEB failed"; }
echo "packed in $((SECONDS - pack_start)) s"
arch=$(dpkg --print-architecture)
debs=("$out"/*.deb)
check_eq "one package, named by Debian's rule" "${debs[*]##*/}" "kvadreli_${version}_$arch.deb"
deb=${debs[0]}
[[ -f "$deb" ]] || checks_abort "no package built"

# Control data.
field() { dpkg-deb -f "$deb" "$1"; }
check_eq "Package" "$(field Package)" kvadreli
check_eq "Version" "$(field Version)" "$version"
check_eq "Architecture" "$(field Architecture)" "$arch"
check_eq "Section" "$(field Section)" education
[[ "$(field Maintainer)" =~ ^[^\<]+\ \<[^@\>]+@[^\>]+\>$ ]] &&
    check_ok "Maintainer is a name and an address" || check_fail "Maintainer is '$(field Maintainer)'"
description=$(field Description)
summary=$(head -n 1 <<<"$description")
long=$(tail -n +2 <<<"$description")
[[ -n "$summary" && "$long" == *"decimal"* ]] &&
    check_ok "Description: a summary and a long text" ||
    check_fail "Description is '$description'"

# dpkg-shlibdeps writes versioned dependencies on the packages that hold the linked libraries;
# a hand-made list would not know the versions.
# Debian 13 names the package of Qt's core library libqt6core6t64 (for its 64-bit time_t).
depends=", $(field Depends),"
for package in libc6 libstdc++6 'libqt6core6|libqt6core6t64' libqt6gui6 libqt6widgets6; do
    found=""
    for name in ${package//|/ }; do
        [[ "$depends" == *", $name (>= "* ]] && found=$name
    done
    [[ -n "$found" ]] && check_ok "Depends: $found, versioned" ||
        check_fail "Depends lacks a versioned ${package//|/ or }: $depends"
done
# Liberation 2 and the SVG plugin, by the names of Debian 12 and of Debian 13 both.
for dependency in 'fonts-liberation (>= 1:2) | fonts-liberation2' \
    'qt6-svg-plugins | libqt6svg6 (<< 6.7.2-5~)'; do
    [[ "$depends" == *", $dependency,"* ]] && check_ok "Depends: $dependency" ||
        check_fail "Depends lacks '$dependency': $depends"
done

# Contents: "mode owner size date time path" per line, paths starting with "./".
listing=$(dpkg-deb -c "$deb")
has_file() {  # what mode path
    if grep -qE "^$2 root/root .* \\./$3\$" <<<"$listing"; then
        check_ok "contains $1"
    else
        check_fail "no $1 ($2 root/root ./$3) in: $listing"
    fi
}
app_id=$(sed -n 's|.*\./usr/share/applications/\(.*\)\.desktop$|\1|p' <<<"$listing")
[[ -n "$app_id" ]] || checks_abort "no desktop entry in the package: $listing"
has_file "the executable" '-rwxr-xr-x' usr/bin/kvadreli
has_file "the desktop entry" '-rw-r--r--' "usr/share/applications/$app_id.desktop"
has_file "the metainfo" '-rw-r--r--' "usr/share/metainfo/$app_id.metainfo.xml"
has_file "the manual page" '-rw-r--r--' usr/share/man/man1/kvadreli.1.gz
has_file "the Russian manual page" '-rw-r--r--' usr/share/man/ru/man1/kvadreli.1.gz
has_file "the copyright" '-rw-r--r--' usr/share/doc/kvadreli/copyright
has_file "the changelog" '-rw-r--r--' usr/share/doc/kvadreli/changelog.gz
for size in "${icon_sizes[@]}"; do
    has_file "the ${size}px icon" '-rw-r--r--' "usr/share/icons/hicolor/${size}x$size/apps/$app_id.png"
done
has_file "the scalable icon" '-rw-r--r--' "usr/share/icons/hicolor/scalable/apps/$app_id.svg"
outside=$(awk '{print $NF}' <<<"$listing" | grep -vE '^\./(usr/?.*)?$')
check_eq "nothing outside /usr" "$outside" ""
# A world-writable or group-writable folder would open the school machine to its users.
loose=$(grep -E '^d.{4}w|^d.{7}w' <<<"$listing")
check_eq "folders writable by root alone" "$loose" ""

# The program as the package installs it.
root=$SCRATCH/root
dpkg-deb -x "$deb" "$root"
program=$root/usr/bin/kvadreli
check_no_rpath "packaged executable" "$program"
missing=$(ldd "$program" | grep 'not found')
check_eq "every library found on this system" "$missing" ""

xsession_start || checks_abort "no X session"
trap 'xsession_stop; checks_cleanup' EXIT
export XDG_RUNTIME_DIR=$SCRATCH/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
QT_QPA_PLATFORM=xcb "$program" >"$SCRATCH/program.log" 2>&1 &
pid=$!

# The window is the packaged program's own, found by its process.
window=""
for ((i = 0; i < 100; i++)); do
    window=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n 1)
    [[ -n "$window" ]] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
if [[ -z "$window" ]]; then
    check_fail "the packaged program showed no window"
    xsession_report "$pid" "$SCRATCH/program.log"
    kill "$pid" 2>/dev/null
    checks_finish
fi
check_ok "the packaged program shows its window"
check_eq "window title" "$(xdotool getwindowname "$window")" "$title"
# A task bar puts the window under the menu entry whose StartupWMClass is the window's class.
wm_class=$(xprop -id "$window" WM_CLASS | sed -n 's/.*, "\(.*\)"$/\1/p')
entry_class=$(desktop_key "$root/usr/share/applications/$app_id.desktop" StartupWMClass)
check_eq "window class matches the menu entry" "$wm_class" "$entry_class"

# Alt+F4 to the window manager, which asks the window to close, typed as a pupil types it to the
# active window: Alt held, then F4 (both keys sent at once were now and then lost on a busy
# machine, and a key sent to a window that is not yet the active one goes to the program, not to
# openbox).
timeout 10 xdotool windowactivate --sync "$window" 2>/dev/null
for ((i = 0; i < 100; i++)); do
    active=$(xprop -root _NET_ACTIVE_WINDOW 2>/dev/null | sed 's/.*# //; s/,.*//')
    [[ "$active" == 0x* && $((active)) == "$window" ]] && break
    sleep 0.1
done
xdotool keydown alt sleep 0.1 key F4 sleep 0.1 keyup alt
status=""
for ((i = 0; i < 100; i++)); do
    if ! kill -0 "$pid" 2>/dev/null; then
        wait "$pid"
        status=$?
        break
    fi
    sleep 0.1
done
if [[ -z "$status" ]]; then
    check_fail "the program did not end within 10 s of Alt+F4"
    xsession_report "$pid" "$SCRATCH/program.log"
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
else
    check_eq "exit status after Alt+F4" "$status" 0
fi

checks_finish
