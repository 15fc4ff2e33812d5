# shellcheck shell=bash
# Sourced by the tests that run the Windows build under Wine: a fresh Wine prefix of the test's
# own, standing in for a Windows machine, and its removal.
#
#   source tests/lib/wine_prefix.sh
#   wine_prefix_make            # WINEPREFIX set, booted, fonts replaced
#   on_windows msiexec /i "$(windows_path X.msi)" /qn
#   wine_prefix_remove          # its wineserver and programs ended, its folder deleted
#
# The tests start every Windows program through on_windows and convert paths with windows_path
# and unix_path: on Windows itself (in Git for Windows' bash) WINDOWS_RUN is empty, the two
# paths are cygpath's, and the prefix's making and removal do nothing.
#
# The prefix lives in a folder of its own under TMPDIR. Windows' own Arial and Times New Roman
# are replaced by Liberation Sans and Liberation Serif, metric-compatible with them, as Wine's
# font replacement table allows; without them Qt would fall back to a serif face. Wine makes no
# menu entries or file associations on the Linux desktop, asks to install neither Mono nor Gecko,
# and prints only its errors about modules (a missing DLL) and its own failures.

WINE_PREFIX_DIR=""

# What starts a Windows program, and a program so started, with its arguments; its exit status
# is the program's.
WINDOWS_RUN=(wine)
on_windows() { "${WINDOWS_RUN[@]}" "$@"; }
# A path of this machine as the Windows programs see it, and back.
windows_path() { winepath -w "$1"; }
unix_path() { winepath -u "$1"; }

wine_prefix_make() {
    local start
    start=${EPOCHREALTIME//[.,]/}
    WINE_PREFIX_DIR=$(mktemp -d "${TMPDIR:-/tmp}/kvadreli-wine.XXXXXX") || return 1
    export WINEPREFIX=$WINE_PREFIX_DIR/prefix
    export WINEARCH=win64
    export WINEDEBUG=-all,err+module
    export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
    if ! wineboot -i >"$WINE_PREFIX_DIR/wineboot.log" 2>&1; then
        echo "wine_prefix: wineboot -i failed:" >&2
        cat "$WINE_PREFIX_DIR/wineboot.log" >&2
        return 1
    fi
    printf '%s\r\n' 'Windows Registry Editor Version 5.00' '' \
        '[HKEY_CURRENT_USER\Software\Wine\Fonts\Replacements]' \
        '"Arial"="Liberation Sans"' '"Times New Roman"="Liberation Serif"' \
        >"$WINE_PREFIX_DIR/fonts.reg"
    if ! on_windows regedit /S "$(windows_path "$WINE_PREFIX_DIR/fonts.reg")" \
        >>"$WINE_PREFIX_DIR/wineboot.log" 2>&1; then
        echo "wine_prefix: the font replacements could not be set:" >&2
        cat "$WINE_PREFIX_DIR/wineboot.log" >&2
        return 1
    fi
    WINE_PREFIX_SECONDS=$(( (${EPOCHREALTIME//[.,]/} - start) / 100000 ))
    WINE_PREFIX_SECONDS="$((WINE_PREFIX_SECONDS / 10)).$((WINE_PREFIX_SECONDS % 10))"
    echo "note: a fresh Wine prefix in $WINE_PREFIX_SECONDS s"
}

# A value of the prefix's registry as reg.exe prints it, or nothing.
wine_reg_value() {  # key value-name
    on_windows reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' |
        awk -v name="$2" '$1 == name { $1 = ""; $2 = ""; sub(/^ +/, ""); print }'
}

# Whether the key exists in the prefix's registry.
wine_reg_has_key() {  # key
    on_windows reg query "$1" >/dev/null 2>&1
}

# Ends the prefix's wineserver, and with it every Windows program of the prefix (all started by
# this test), then deletes the prefix.
wine_prefix_remove() {
    [[ -n "$WINE_PREFIX_DIR" ]] || return 0
    wineserver -k 2>/dev/null
    wineserver -w 2>/dev/null
    rm -rf "$WINE_PREFIX_DIR"
    WINE_PREFIX_DIR=""
}

# A key of the prefix's registry with everything under it, as regedit exports it, in UTF-8
# (regedit writes UTF-16; reg.exe would print its texts in the console's code page). Empty when
# the key does not exist.
wine_reg_export() {  # key output-file
    local raw=$WINE_PREFIX_DIR/export.reg
    rm -f "$raw"
    if on_windows regedit /E "$(windows_path "$raw")" "$1" >/dev/null 2>&1 && [[ -s "$raw" ]]; then
        iconv -f UTF-16 -t UTF-8 "$raw" | tr -d '\r' >"$2"
    else
        : >"$2"
    fi
}

# The registry's keys, one a line, sorted: what a program's install and removal are compared by.
wine_reg_keys() {  # output-file
    wine_reg_export "" "$1.all"
    grep '^\[' "$1.all" | sort >"$1"
    rm -f "$1.all"
}

# The files and folders of the prefix's drive C:, one a line, sorted (folders end in /).
wine_drive_c_listing() {  # output-file
    (cd "$WINEPREFIX/drive_c" && find . -mindepth 1 \( -type d -printf '%P/\n' \) -o -printf '%P\n') |
        sort >"$1"
}
