#!/usr/bin/env bash
# "cmake --install" into a scratch folder lays the program out as a Linux desktop expects: the
# executable, a menu entry in Education, a software-centre description and the owl icon, all under
# one id, and the desktop's own validators accept the entry and the description.
#
#   installed_files_test.sh BUILD_DIR PROJECT_VERSION

source "$(dirname "$0")/checks.sh"
build_dir=$1
version=$2
icon_sizes=(16 22 24 32 48 64 128 256)

root=$SCRATCH/root
DESTDIR=$root cmake --install "$build_dir" --prefix /usr >"$SCRATCH/install.log" 2>&1 ||
    { cat "$SCRATCH/install.log" >&2; checks_abort "cmake --install failed"; }
share=$root/usr/share

# The executable, runnable without the build tree's library paths.
check "executable installed in usr/bin" test -x "$root/usr/bin/kvadreli"
check_no_rpath "installed executable" "$root/usr/bin/kvadreli"

# The menu entry. Its file name is the id that the description and the icon share.
entries=("$share"/applications/*.desktop)
((${#entries[@]} == 1)) && [[ -f "${entries[0]}" ]] ||
    checks_abort "expected exactly one desktop entry, found: ${entries[*]}"
entry=${entries[0]}
app_id=$(basename "$entry" .desktop)
[[ "$app_id" =~ ^[a-z][a-z0-9]*(\.[A-Za-z_][A-Za-z0-9_]*){2,}$ ]] &&
    check_ok "desktop entry named by a reverse-DNS id ($app_id)" ||
    check_fail "desktop entry name '$app_id' is no reverse-DNS id"

# Warnings and hints count too: the validator prints nothing for a clean entry.
out=$(desktop-file-validate "$entry" 2>&1)
status=$?
check_eq "desktop-file-validate: status and messages" "$status: $out" "0: "

check_eq "entry starts the installed program" "$(desktop_key "$entry" Exec)" kvadreli
check_eq "entry's icon is the shared id" "$(desktop_key "$entry" Icon)" "$app_id"
categories=";$(desktop_key "$entry" Categories)"
[[ "$categories" == *";Education;"* && "$categories" == *";Math;"* ]] &&
    check_ok "entry in the Education and Math menus" ||
    check_fail "entry's categories '$categories' lack Education or Math"
name_ru=$(desktop_key "$entry" 'Name\[ru\]')
check_eq "entry's name in Russian" "${name_ru:-$(desktop_key "$entry" Name)}" "КВАДРЕЛИ"
comment_ru=$(desktop_key "$entry" 'Comment\[ru\]')
[[ "$comment_ru" == *"десятичных дробей"* ]] &&
    check_ok "entry's Russian comment tells what the drill is about" ||
    check_fail "entry's Russian comment is '$comment_ru'"

# The ways to play without a mouse, offered as the entry's actions: each one's Russian name, and a
# command line that the installed program accepts (it prints its version rather than refusing an
# option). A Windows build makes its Start-menu shortcuts from these groups too.
check_eq "entry's actions" "$(desktop_key "$entry" Actions)" \
    "keyboard;switch;switch-slow;two-switches;"
declare -A action_names=([keyboard]="Играть с клавиатуры" [switch]="Играть одной кнопкой"
    [switch-slow]="Играть одной кнопкой (медленно)" [two-switches]="Играть двумя кнопками")
declare -A action_options=([keyboard]="--keyboard" [switch]="--switch"
    [switch-slow]="--switch=3" [two-switches]="--two-switches")
for action in keyboard switch switch-slow two-switches; do
    group="Desktop Action $action"
    check_eq "action $action: name in Russian" \
        "$(desktop_group_key "$entry" "$group" 'Name[ru]')" "${action_names[$action]}"
    exec_line=$(desktop_group_key "$entry" "$group" Exec)
    check_eq "action $action: starts the program in its mode" "$exec_line" \
        "kvadreli ${action_options[$action]}"
    read -r -a words <<<"$exec_line"
    out=$("$root/usr/bin/${words[0]}" "${words[@]:1}" --version 2>&1)
    check_eq "action $action: the program accepts its options" "$?: $out" "0: kvadreli $version"
done

# The manual pages, in English and in Russian (man shows the second under a Russian locale): each
# documents every option that the program's help lists, in the language the help takes under that
# locale, and groff finds nothing wrong with either.
for lang in en ru; do
    if [[ $lang == en ]]; then
        manual=$share/man/man1/kvadreli.1.gz locale=C.UTF-8 word="Usage"
    else
        manual=$share/man/ru/man1/kvadreli.1.gz locale=ru_RU.UTF-8 word="Использование"
    fi
    [[ -f "$manual" ]] || checks_abort "no $manual"
    page=$(gzip -dc "$manual")
    help=$(env -u LANGUAGE -u LC_MESSAGES LC_ALL="$locale" "$root/usr/bin/kvadreli" --help)
    [[ "$help" == "$word"* ]] && check_ok "$lang: --help in its language" ||
        check_fail "$lang: --help begins '$(head -n 1 <<<"$help")'"
    options=$(grep -o -- '--[a-z][a-z-]*' <<<"$help" | sort -u)
    [[ -n "$options" ]] || check_fail "$lang: the program's --help lists no options"
    for option in $options; do
        # groff writes the page's dashes as \-.
        grep -qF -- "${option//-/\\-}" <<<"$page" &&
            check_ok "$lang manual page documents $option" ||
            check_fail "$lang manual page lacks $option"
    done
    warnings=$(gzip -dc "$manual" | groff -man -ww -z -K utf8 -T utf8 2>&1)
    check_eq "groff: no warnings on the $lang manual page" "$warnings" ""
done
grep -q 'СИНТАКСИС' <(gzip -dc "$share/man/ru/man1/kvadreli.1.gz") &&
    check_ok "the Russian page is in Russian" || check_fail "the Russian page is not in Russian"

# The software-centre description.
metainfo=$share/metainfo/$app_id.metainfo.xml
[[ -f "$metainfo" ]] || checks_abort "no $metainfo"
out=$(appstreamcli validate --no-net "$metainfo" 2>&1) &&
    check_ok "appstreamcli validate --no-net" ||
    check_fail "appstreamcli validate --no-net: $out"
xml=$(tr '\n' ' ' <"$metainfo")
check_eq "description's id" "$(grep -o '<id>[^<]*</id>' <<<"$xml")" "<id>$app_id</id>"
check_eq "description launches the entry" \
    "$(grep -o '<launchable type="desktop-id">[^<]*</launchable>' <<<"$xml")" \
    "<launchable type=\"desktop-id\">$app_id.desktop</launchable>"
check_eq "description's licence of its own" \
    "$(grep -o '<metadata_license>[^<]*</metadata_license>' <<<"$xml")" \
    "<metadata_license>CC0-1.0</metadata_license>"
grep -q '<url type="homepage">https\?://[^<]\+</url>' <<<"$xml" &&
    check_ok "description names a homepage" || check_fail "description names no homepage"
release=$(grep -o '<release [^>]*>' <<<"$xml")
[[ "$release" =~ version=\"$version\" && "$release" =~ date=\"[0-9]{4}-[0-9]{2}-[0-9]{2}\" ]] &&
    check_ok "release $version, dated, taken from the project's version" ||
    check_fail "release is '$release', expected version $version with a date"
# Fit for children: a rating whose every attribute, if any is listed, is "none".
grep -q '<content_rating type="oars-1\.[01]"' <<<"$xml" &&
    ! grep -o '<content_attribute[^>]*>[^<]*<' <<<"$xml" | grep -qv '>none<' &&
    check_ok "OARS content rating, nothing but none" ||
    check_fail "content rating missing or above none"
for tag in summary p; do
    grep -q "<$tag xml:lang=\"ru\">" <<<"$xml" && grep -q "<$tag>" <<<"$xml" &&
        check_ok "description's <$tag> in English and Russian" ||
        check_fail "description's <$tag> lacks English or Russian"
done

# The icon theme: the drawing itself, and a sharp square PNG at every usual size.
hicolor=$share/icons/hicolor
owl_svg=$(dirname "$0")/../../assets/owl.svg
check "scalable icon is the owl drawing" cmp -s "$owl_svg" "$hicolor/scalable/apps/$app_id.svg"
read -r owl_w owl_h <<<"$(svg_size "$owl_svg")"
[[ -n "$owl_w" && -n "$owl_h" ]] || checks_abort "no width and height in $owl_svg"
for size in "${icon_sizes[@]}"; do
    check_icon "$hicolor/${size}x$size/apps/$app_id.png" "$size" "$owl_w" "$owl_h"
done
unexpected=$(find "$hicolor" -type f ! -path "*/apps/$app_id.png" ! -path "*/apps/$app_id.svg")
check_eq "nothing in the icon theme but the program's icon" "$unexpected" ""

checks_finish
