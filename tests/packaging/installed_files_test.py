#!/usr/bin/env python3
""""cmake --install" into a scratch folder lays the program out as a Linux desktop expects: the
executable, a menu entry in Education, a software-centre description and the owl icon, all under
one id, and the desktop's own validators accept the entry and the description.

    installed_files_test.py BUILD_DIR PROJECT_VERSION
"""
import glob
import gzip
import os
import re
import subprocess
import sys

from package_checks import SOURCE_DIR, DesktopEntry, PackageTest, run, svg_size

test = PackageTest()
build_dir, version = sys.argv[1], sys.argv[2]
icon_sizes = (16, 22, 24, 32, 48, 64, 128, 256)

root = f"{test.scratch}/root"
done = run("cmake", "--install", build_dir, "--prefix", "/usr",
           env={**os.environ, "DESTDIR": root})
if done.returncode != 0:
    sys.stderr.write(done.stdout)
    test.abort("cmake --install failed")
share = f"{root}/usr/share"

# The executable, runnable without the build tree's library paths.
test.that("executable installed in usr/bin", os.access(f"{root}/usr/bin/kvadreli", os.X_OK))
test.no_rpath("installed executable", f"{root}/usr/bin/kvadreli")

# The menu entry. Its file name is the id that the description and the icon share.
entries = sorted(glob.glob(f"{share}/applications/*.desktop"))
if len(entries) != 1:
    test.abort(f"expected exactly one desktop entry, found: {' '.join(entries)}")
entry_file = entries[0]
entry = DesktopEntry(entry_file)
app_id = os.path.basename(entry_file).removesuffix(".desktop")
test.that(f"desktop entry named by a reverse-DNS id ({app_id})",
          re.fullmatch(r"[a-z][a-z0-9]*(\.[A-Za-z_][A-Za-z0-9_]*){2,}", app_id),
          f"desktop entry name '{app_id}' is no reverse-DNS id")

# Warnings and hints count too: the validator prints nothing for a clean entry.
done = run("desktop-file-validate", entry_file)
test.eq("desktop-file-validate: status and messages", f"{done.returncode}: {done.stdout.strip()}",
        "0: ")
main = "Desktop Entry"
test.eq("entry starts the installed program", entry.get(main, "Exec"), "kvadreli")
test.eq("entry's icon is the shared id", entry.get(main, "Icon"), app_id)
categories = ";" + entry.get(main, "Categories")
test.that("entry in the Education and Math menus",
          ";Education;" in categories and ";Math;" in categories,
          f"entry's categories '{categories}' lack Education or Math")
test.eq("entry's name in Russian", entry.text(main, "Name"), "КВАДРЕЛИ")
comment_ru = entry.get(main, "Comment[ru]")
test.that("entry's Russian comment tells what the drill is about",
          "десятичных дробей" in comment_ru, f"entry's Russian comment is '{comment_ru}'")

# The ways to play without a mouse, offered as the entry's actions: each one's Russian name, and a
# command line that the installed program accepts (it prints its version rather than refusing an
# option). A Windows build makes its Start-menu shortcuts from these groups too.
test.eq("entry's actions", entry.get(main, "Actions"), "keyboard;switch;switch-slow;two-switches;new-tasks;")
actions = {"keyboard": ("Играть с клавиатуры", "--keyboard"),
           "switch": ("Играть одной кнопкой", "--switch"),
           "switch-slow": ("Играть одной кнопкой (медленно)", "--switch=3"),
           "two-switches": ("Играть двумя кнопками", "--two-switches"),
           "new-tasks": ("Новые задания", "--new-tasks")}
for action, (name, option) in actions.items():
    group = f"Desktop Action {action}"
    test.eq(f"action {action}: name in Russian", entry.get(group, "Name[ru]"), name)
    exec_line = entry.get(group, "Exec")
    test.eq(f"action {action}: starts the program in its mode", exec_line, f"kvadreli {option}")
    words = exec_line.split()
    done = run(f"{root}/usr/bin/{words[0]}", *words[1:], "--version")
    test.eq(f"action {action}: the program accepts its options",
            f"{done.returncode}: {done.stdout.strip()}", f"0: kvadreli {version}")

# The manual pages, in English and in Russian (man shows the second under a Russian locale): each
# documents every option that the program's help lists, in the language the help takes under that
# locale, and groff finds nothing wrong with either.
for lang, manual, locale, word in (("en", f"{share}/man/man1/kvadreli.1.gz", "C.UTF-8", "Usage"),
                                   ("ru", f"{share}/man/ru/man1/kvadreli.1.gz", "ru_RU.UTF-8",
                                    "Использование")):
    if not os.path.isfile(manual):
        test.abort(f"no {manual}")
    page = gzip.open(manual).read().decode()
    env = {k: v for k, v in os.environ.items() if k not in ("LANGUAGE", "LC_MESSAGES")}
    env["LC_ALL"] = locale
    help_text = run(f"{root}/usr/bin/kvadreli", "--help", env=env,
                    stderr=subprocess.DEVNULL).stdout
    test.that(f"{lang}: --help in its language", help_text.startswith(word),
              f"{lang}: --help begins '{help_text.splitlines()[0] if help_text else ''}'")
    options = sorted(set(re.findall(r"--[a-z][a-z-]*", help_text)))
    if not options:
        test.fail(f"{lang}: the program's --help lists no options")
    for option in options:
        # groff writes the page's dashes as \-.
        test.that(f"{lang} manual page documents {option}", option.replace("-", "\\-") in page,
                  f"{lang} manual page lacks {option}")
    warnings = subprocess.run(["groff", "-man", "-ww", "-z", "-K", "utf8", "-T", "utf8"],
                              input=gzip.open(manual).read(), stdout=subprocess.PIPE,
                              stderr=subprocess.STDOUT).stdout.decode().strip()
    test.eq(f"groff: no warnings on the {lang} manual page", warnings, "")
test.that("the Russian page is in Russian",
          "СИНТАКСИС" in gzip.open(f"{share}/man/ru/man1/kvadreli.1.gz").read().decode(),
          "the Russian page is not in Russian")

# The software-centre description.
metainfo = f"{share}/metainfo/{app_id}.metainfo.xml"
if not os.path.isfile(metainfo):
    test.abort(f"no {metainfo}")
done = run("appstreamcli", "validate", "--no-net", metainfo)
test.that("appstreamcli validate --no-net", done.returncode == 0,
          f"appstreamcli validate --no-net: {done.stdout.strip()}")
xml = open(metainfo, encoding="utf-8").read().replace("\n", " ")


def found(pattern):
    return "\n".join(re.findall(pattern, xml))


test.eq("description's id", found(r"<id>[^<]*</id>"), f"<id>{app_id}</id>")
test.eq("description launches the entry",
        found(r'<launchable type="desktop-id">[^<]*</launchable>'),
        f'<launchable type="desktop-id">{app_id}.desktop</launchable>')
test.eq("description's licence of its own", found(r"<metadata_license>[^<]*</metadata_license>"),
        "<metadata_license>CC0-1.0</metadata_license>")
test.that("description names a homepage", re.search(r'<url type="homepage">https?://[^<]+</url>',
                                                     xml), "description names no homepage")
release = found(r"<release [^>]*>")
test.that(f"release {version}, dated, taken from the project's version",
          f'version="{version}"' in release and re.search(r'date="\d{4}-\d{2}-\d{2}"', release),
          f"release is '{release}', expected version {version} with a date")
# Fit for children: a rating whose every attribute, if any is listed, is "none".
attributes = re.findall(r"<content_attribute[^>]*>([^<]*)<", xml)
test.that("OARS content rating, nothing but none",
          re.search(r'<content_rating type="oars-1\.[01]"', xml)
          and all(value == "none" for value in attributes),
          "content rating missing or above none")
for tag in ("summary", "p"):
    test.that(f"description's <{tag}> in English and Russian",
              f'<{tag} xml:lang="ru">' in xml and f"<{tag}>" in xml,
              f"description's <{tag}> lacks English or Russian")

# The icon theme: the drawing itself, and a sharp square PNG at every usual size.
hicolor = f"{share}/icons/hicolor"
owl_svg = f"{SOURCE_DIR}/assets/owl.svg"
test.command("scalable icon is the owl drawing", "cmp", "-s", owl_svg,
             f"{hicolor}/scalable/apps/{app_id}.svg")
owl_w, owl_h = svg_size(owl_svg)
if not owl_w or not owl_h:
    test.abort(f"no width and height in {owl_svg}")
for size in icon_sizes:
    test.icon(f"{hicolor}/{size}x{size}/apps/{app_id}.png", size, owl_w, owl_h)
unexpected = sorted(os.path.join(folder, name) for folder, _, names in os.walk(hicolor)
                    for name in names
                    if not os.path.join(folder, name).endswith((f"/apps/{app_id}.png",
                                                                f"/apps/{app_id}.svg")))
test.eq("nothing in the icon theme but the program's icon", "\n".join(unexpected), "")

test.finish()
