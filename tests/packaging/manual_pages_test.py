#!/usr/bin/env python3
"""The numbers the manual pages state, in English and in Russian, are the program's: the limits they
give for the switch's pace, for the time that ignores a repeated press, for the time a switch
must be held and for the variants of fresh tasks are the ones the program enforces, as its refusal of a value beyond them says and a
step beyond each is refused; each default is the one --help states in the same language; the exit
status's section says the same as the options'; the slow pace they name is the one the desktop
entry's «Играть одной кнопкой (медленно)» starts.

    manual_pages_test.py BUILD_DIR PROGRAM

Each page is read as man shows it (groff, one long line a paragraph); the Russian one with the
decimal comma.
"""
import gzip
import os
import re
import subprocess
import sys

from package_checks import PackageTest, run
from desktop_entry import built_entry

test = PackageTest()
if len(sys.argv) < 3:
    sys.exit(f"usage: {sys.argv[0]} BUILD_DIR PROGRAM")
build_dir, program = sys.argv[1], sys.argv[2]
NUMBER = r"(\d+(?:[.,]\d+)?)"

# For each language: the page, the locale its help is printed under, and where the page and the
# help state each number (a pattern whose groups are the named facts, in order).
LANGUAGES = {
    "en": {
        "page": f"{build_dir}/packaging/kvadreli.1.gz", "locale": "C.UTF-8",
        "page_facts": [
            (("pace_min", "pace_max", "pace_default", "pace_spoken"),
             rf"--switch\[=SECONDS\] .*?\(from {NUMBER} to {NUMBER}, a decimal point or comma "
             rf"allowed; when the option is given alone, {NUMBER}, and {NUMBER} while a screen "
             rf"reader runs"),
            (("ignore_max", "ignore_default"),
             rf"--switch-ignore=SECONDS .*?\(from 0 to {NUMBER}; {NUMBER} unless given;"),
            (("hold_max",), rf"--switch-hold=SECONDS .*?\(an acceptance time, from 0 to {NUMBER},"),
            (("variant_first", "variant_last"), rf"--variant=N .*?\(from {NUMBER} to {NUMBER}\)"),
            (("pace_slow",), rf"\({NUMBER} seconds a step\)"),
            (("exit_pace_min", "exit_pace_max", "exit_ignore_max", "exit_hold_max",
              "exit_variant_first", "exit_variant_last"),
             rf"EXIT STATUS .*?seconds from {NUMBER} to {NUMBER}, a time to ignore repeats that "
             rf"is none from 0 to {NUMBER}, a time to hold that is none from 0 to {NUMBER}, "
             rf".*? whole number from {NUMBER} to {NUMBER},"),
        ],
        "help_facts": [
            (("pace_default", "pace_spoken"),
             rf"\({NUMBER} to {NUMBER}; given as --switch alone, {NUMBER}, and {NUMBER} while"),
            (("ignore_default",), rf"\(0 to {NUMBER}; {NUMBER} unless given\)"),
        ],
    },
    "ru": {
        "page": f"{build_dir}/packaging/ru/kvadreli.1.gz", "locale": "ru_RU.UTF-8",
        "page_facts": [
            (("pace_min", "pace_max", "pace_default", "pace_spoken"),
             rf"--switch\[=СЕКУНДЫ\] .*?\(от {NUMBER} до {NUMBER}, через точку или запятую; "
             rf"если параметр дан без числа, {NUMBER}, а при работающей программе чтения с "
             rf"экрана {NUMBER},"),
            (("ignore_max", "ignore_default"),
             rf"--switch-ignore=СЕКУНДЫ .*?\(от 0 до {NUMBER}; без параметра {NUMBER};"),
            (("hold_max",), rf"--switch-hold=СЕКУНДЫ .*?\(время принятия, от 0 до {NUMBER},"),
            (("variant_first", "variant_last"), rf"--variant=N .*?\(от {NUMBER} до {NUMBER}\)"),
            (("pace_slow",), rf"\({NUMBER} с на шаг\)"),
            (("exit_pace_min", "exit_pace_max", "exit_ignore_max", "exit_hold_max",
              "exit_variant_first", "exit_variant_last"),
             rf"КОД ВОЗВРАТА .*?темпе не из чисел секунд от {NUMBER} до {NUMBER}, времени повтора "
             rf"не от 0 до {NUMBER}, времени удержания не от 0 до {NUMBER}, .*? целых чисел от "
             rf"{NUMBER} до {NUMBER};"),
        ],
        "help_facts": [
            (("pace_default", "pace_spoken"),
             rf"\(от {NUMBER} до {NUMBER}; если дано просто --switch, {NUMBER}, а при "
             rf"работающей программе чтения с экрана {NUMBER}\)"),
            (("ignore_default",), rf"\(от 0 до {NUMBER}; без параметра {NUMBER}\)"),
        ],
    },
}


def page_text(path):
    """The page as man shows it, each paragraph on one line, without hyphenation."""
    source = gzip.open(path).read()
    shown = subprocess.run(["groff", "-man", "-K", "utf8", "-T", "utf8", "-P", "-cbou",
                            "-rLL=2000n", "-rHY=0"], input=source, stdout=subprocess.PIPE,
                           stderr=subprocess.DEVNULL).stdout.decode()
    return re.sub(r"\s+", " ", shown)


def facts(text, table, where, comma):
    found = {}
    for names, pattern in table:
        match = re.search(pattern, text)
        if not match:
            test.fail(f"{where}: nothing like /{pattern}/")
            continue
        # The help's patterns match the limits too, before the default: the last groups count.
        for name, value in zip(names, match.groups()[-len(names):]):
            if ("." if comma else ",") in value:
                test.fail(f"{where}: {name} written {value}, not with a decimal "
                          f"{'comma' if comma else 'point'}")
            found[name] = float(value.replace(",", "."))
    return found


def refusal(*options):
    """The program's one line refusing the options (status 2), or '' where it takes them."""
    done = run(program, *options)
    return done.stdout.strip() if done.returncode == 2 else ""


def number(value):
    return f"{value:g}"


per_language = {}
for language, pages in LANGUAGES.items():
    if not os.path.isfile(pages["page"]):
        test.abort(f"no {pages['page']}")
    stated = facts(page_text(pages["page"]), pages["page_facts"], f"{language} page",
                   language == "ru")
    env = {k: v for k, v in os.environ.items() if k not in ("LANGUAGE", "LC_MESSAGES")}
    env["LC_ALL"] = pages["locale"]
    help_text = re.sub(r"\s+", " ", run(program, "--help", env=env).stdout)
    helped = facts(help_text, pages["help_facts"], f"{language} --help", language == "ru")
    for name, value in helped.items():
        test.eq(f"{language}: the page's {name} is --help's", stated.get(name), value)
    for name in ("pace_min", "pace_max", "ignore_max", "hold_max", "variant_first",
                 "variant_last"):
        test.eq(f"{language}: the exit status's {name} is the option's",
                stated.get(f"exit_{name}"), stated.get(name))
    per_language[language] = stated

test.eq("the same numbers on both pages", per_language["ru"], per_language["en"])
stated = per_language["en"]
if {"pace_min", "pace_max", "ignore_max", "hold_max", "variant_first",
        "variant_last"} - set(stated):
    test.abort("the pages' limits could not be read")

# The limits the program enforces, as its refusals of values far beyond them state them; and a
# step beyond each refused.
for what, options, names, beyond in (
        ("the pace", ["--switch=999"], ("pace_min", "pace_max"),
         [["--switch=" + number(stated["pace_min"] - 0.01)],
          ["--switch=" + number(stated["pace_max"] + 0.01)]]),
        ("the time to ignore repeats", ["--switch", "--switch-ignore=999"], ("ignore_max",),
         [["--switch", "--switch-ignore=" + number(stated["ignore_max"] + 0.01)]]),
        ("the time to hold", ["--switch", "--switch-hold=999"], ("hold_max",),
         [["--switch", "--switch-hold=" + number(stated["hold_max"] + 0.01)]]),
        ("the variants", ["--new-tasks", "--variant=0"], ("variant_first", "variant_last"),
         [["--new-tasks", "--variant=" + number(stated["variant_first"] - 1)],
          ["--new-tasks", "--variant=" + number(stated["variant_last"] + 1)]])):
    refused = refusal(*options)
    limits = re.search(rf"(?:between|from) {NUMBER} (?:and|to) {NUMBER}", refused)
    enforced = [float(v) for v in limits.groups()] if limits else []
    test.eq(f"{what}: the pages' limits are those the program states ({refused})",
            [stated[name] for name in names], enforced[-len(names):])
    for given in beyond:
        test.that(f"{what}: {' '.join(given)} refused", refusal(*given))

# The slow pace of the menu's action.
entry = built_entry()
slow = entry.get("Desktop Action switch-slow", "Exec")
test.eq("the pages' slow pace is the desktop entry's", slow,
        f"kvadreli --switch={number(stated.get('pace_slow', 0))}")

test.finish()
