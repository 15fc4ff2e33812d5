#!/usr/bin/env bash
# Process-level start-up: from exec to the first painted frame on a private X server (no window
# manager), for the drill (kvadreli_first_frame) and for a bare Qt window (bare_first_frame), and
# the peak RSS of both. Measured four times: without a desktop, with the fonts installed here;
# the same with only the reference desktop's fonts (Liberation, DejaVu, URW's, as the test packages
# bring them) made known to fontconfig; as on a GNOME desktop (XDG_CURRENT_DESKTOP=GNOME, a settings
# manager running where xsettingsd is installed), where Qt by itself would load GTK as its platform
# theme; and as in a KDE Plasma 6 session (its variables and a kdeglobals), where Qt would load
# Plasma's platform theme where one is installed for it (plasma-integration, Debian 13).
#
# hyperfine runs one command's runs, then the other's. So that a change in machine load does not
# land on one of the two, the pair is timed in several short rounds, the order swapped every
# round, and the ratio is the median of the rounds' ratios.
#
#   bench/startup.sh BIN_DIR [ROUNDS] [RUNS]
#       BIN_DIR holds the two programs (build-bench/bench); ROUNDS (default 20, even) rounds of
#       RUNS (default 5) runs of each program, each after 2 warm-up runs.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bin=$(cd "$1" && pwd)
rounds=${2:-20}
runs=${3:-5}
bare="$bin/bare_first_frame"
drill="$bin/kvadreli_first_frame"

# shellcheck source=../tests/lib/xsession.sh
source "$here/tests/lib/xsession.sh"
xsession_start --no-wm
export QT_QPA_PLATFORM=xcb
# Nothing of the caller's desktop: no theme named, a home of our own.
unset QT_QPA_PLATFORMTHEME GTK_THEME DESKTOP_SESSION XDG_CURRENT_DESKTOP
out=$(mktemp -d)
export HOME="$out/home" XDG_CONFIG_HOME="$out/home/.config"
mkdir -p "$XDG_CONFIG_HOME"
settings_pid=""
stop_all() {
    if [[ -n "$settings_pid" ]]; then
        kill "$settings_pid" 2>/dev/null || true
        wait "$settings_pid" 2>/dev/null || true
    fi
    rm -rf "$out"
    xsession_stop
}
trap stop_all EXIT

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
# A field of hyperfine's CSV (command,mean,stddev,median,user,system,min,max; seconds).
field() { awk -F, -v cmd="$2" -v col="$3" '$1 == cmd { print $col }' "$1"; }
ms() { awk -v x="$1" 'BEGIN { printf "%.1f", x * 1000 }'; }

measure() {  # label: the desktop, for the output
    local label=$1 dir="$out/$1" r order b d bc dc
    mkdir -p "$dir"
    for ((r = 0; r < rounds; r++)); do
        if ((r % 2 == 0)); then order=("$bare" "$drill"); else order=("$drill" "$bare"); fi
        # Its warnings about outliers are expected on a shared machine; the log is shown on failure.
        if ! hyperfine --shell=none --warmup 2 --runs "$runs" --style none \
            --export-csv "$dir/round$r.csv" "${order[@]}" >/dev/null 2>"$dir/hyperfine.log"; then
            cat "$dir/hyperfine.log" >&2
            exit 1
        fi
        b=$(field "$dir/round$r.csv" "$bare" 4)
        d=$(field "$dir/round$r.csv" "$drill" 4)
        echo "$b" >>"$dir/bare.wall"
        echo "$d" >>"$dir/drill.wall"
        awk -v b="$b" -v d="$d" 'BEGIN { print d / b }' >>"$dir/ratio"
        # CPU time of the process (user + system, means): less disturbed by waiting on the X server.
        bc=$(awk -v u="$(field "$dir/round$r.csv" "$bare" 5)" -v s="$(field "$dir/round$r.csv" "$bare" 6)" 'BEGIN { print u + s }')
        dc=$(awk -v u="$(field "$dir/round$r.csv" "$drill" 5)" -v s="$(field "$dir/round$r.csv" "$drill" 6)" 'BEGIN { print u + s }')
        awk -v b="$bc" -v d="$dc" 'BEGIN { print d / b }' >>"$dir/cpu.ratio"
        printf '%s round %d: median first frame bare %s ms, kvadreli %s ms (%.3f); CPU bare %s ms, kvadreli %s ms\n' \
            "$label" $((r + 1)) "$(ms "$b")" "$(ms "$d")" "$(tail -n 1 "$dir/ratio")" "$(ms "$bc")" "$(ms "$dc")"
    done
    printf '%s: first frame (process), %d rounds of %d runs: bare %s ms, kvadreli %s ms, ratio %.3f (median of rounds); CPU time ratio %.3f\n' \
        "$label" "$rounds" "$runs" "$(ms "$(median <"$dir/bare.wall")")" "$(ms "$(median <"$dir/drill.wall")")" \
        "$(median <"$dir/ratio")" "$(median <"$dir/cpu.ratio")"

    # Peak RSS, alternating the two programs; the median of each.
    local i
    for ((i = 0; i < 15; i++)); do
        rss "$bare" >>"$dir/bare.rss"
        rss "$drill" >>"$dir/drill.rss"
    done
    b=$(median <"$dir/bare.rss")
    d=$(median <"$dir/drill.rss")
    printf '%s: peak RSS, median of 15: bare %d KiB, kvadreli %d KiB, difference %d KiB (%.2f MiB)\n' \
        "$label" "$b" "$d" $((d - b)) "$(awk -v x=$((d - b)) 'BEGIN { print x / 1024 }')"
}
rss() { /usr/bin/time -v "$1" 2>&1 >/dev/null | awk -F': ' '/Maximum resident set size/ { print $2 }'; }

echo "Faces fontconfig knows here: $(fc-list | wc -l)"
measure "no desktop"

# The reference desktop's fonts only, the system's rules as they are.
printf '%s\n' '<?xml version="1.0"?>' '<fontconfig>' \
    '<dir>/usr/share/fonts/truetype/liberation2</dir>' '<dir>/usr/share/fonts/truetype/liberation</dir>' \
    '<dir>/usr/share/fonts/truetype/dejavu</dir>' '<dir>/usr/share/fonts/opentype/urw-base35</dir>' \
    '<dir>/usr/share/fonts/type1/urw-base35</dir>' '<cachedir>/var/cache/fontconfig</cachedir>' \
    "<cachedir>$out/fontconfig</cachedir>" \
    '<include ignore_missing="yes">/etc/fonts/conf.d</include>' '</fontconfig>' >"$out/fonts.conf"
echo "Faces of the reference desktop's fonts: $(FONTCONFIG_FILE="$out/fonts.conf" fc-list | wc -l)"
FONTCONFIG_FILE="$out/fonts.conf" measure "no desktop, reference fonts"

export XDG_CURRENT_DESKTOP=GNOME
if command -v xsettingsd >/dev/null; then
    # The desktop's settings manager, as GNOME's and Xfce's publish their settings.
    printf 'Net/DoubleClickTime 400\nNet/ThemeName "Adwaita"\n' >"$out/xsettingsd.conf"
    xsettingsd -c "$out/xsettingsd.conf" >"$out/xsettingsd.log" 2>&1 &
    settings_pid=$!
    for ((i = 0; i < 100; i++)); do
        grep -q 'Took ownership' "$out/xsettingsd.log" && break
        sleep 0.05
    done
fi
measure "GNOME"

# A Plasma 6 session: no settings manager, the desktop's settings in kdeglobals.
if [[ -n "$settings_pid" ]]; then
    kill "$settings_pid" 2>/dev/null || true
    wait "$settings_pid" 2>/dev/null || true
    settings_pid=""
fi
printf '[KDE]\nDoubleClickInterval=400\n' >"$XDG_CONFIG_HOME/kdeglobals"
export XDG_CURRENT_DESKTOP=KDE KDE_FULL_SESSION=true KDE_SESSION_VERSION=6
measure "Plasma 6"
