#!/usr/bin/env python3
"""Prints what a registry export taken after a program's removal holds that the one taken before
its install did not: new keys, and new or changed values in keys that were there, one a line.

    registry_left.py BEFORE.reg AFTER.reg

Of the machine's own part, HKEY_LOCAL_MACHINE\\System, only what an installer writes there is
compared: services and the machine's environment. The rest of it is the hardware, the drivers and
the counters that Wine, as Windows, fills in when it gets round to it (the display driver once a
window shows, the count of services started). Left out besides: the empty keys that Windows
Installer makes for itself on its first install (every Windows machine has them), the network
cards Wine lists afresh whenever a program asks, and the settings Wine keeps for the session
alone (Temporary System Parameters).
"""
import re
import sys

INSTALLER_OWN = re.compile(
    r"HKEY_LOCAL_MACHINE\\Software\\(Classes\\Installer|Microsoft\\Windows\\CurrentVersion\\Installer)"
    r"(\\(Features|Products|UpgradeCodes|UserData|UserData\\S-1-5-18|"
    r"UserData\\S-1-5-18\\(Components|Products)))?")
WINE_OWN = re.compile(r"HKEY_LOCAL_MACHINE\\Software\\(Wow6432Node\\)?Microsoft\\Windows NT\\"
                      r"CurrentVersion\\NetworkCards(\\.*)?|"
                      r"HKEY_USERS\\[^\\]+\\Software\\Wine\\Temporary System Parameters(\\.*)?")
SYSTEM = re.compile(r"HKEY_LOCAL_MACHINE\\System(\\.*)?")
INSTALLERS_SYSTEM = re.compile(r"HKEY_LOCAL_MACHINE\\System\\CurrentControlSet\\(Services|"
                               r"Control\\Session Manager\\Environment)(\\.*)?")


def read(path):
    keys, key = {}, None
    with open(path, encoding="utf-8") as export:
        for line in export:
            line = line.rstrip("\n")
            if line.startswith("[") and line.endswith("]"):
                key = line[1:-1]
                keys.setdefault(key, set())
            elif key is not None and line and not line.startswith("#"):
                keys[key].add(line)
    return keys


def main(before_path, after_path):
    before, after = read(before_path), read(after_path)
    for key in sorted(after):
        values = after[key] - before.get(key, set())
        if WINE_OWN.fullmatch(key):
            continue
        if SYSTEM.fullmatch(key) and not INSTALLERS_SYSTEM.fullmatch(key):
            continue
        if key not in before:
            if INSTALLER_OWN.fullmatch(key) and not after[key]:
                continue
            print(f"[{key}]")
        for value in sorted(values):
            print(f"[{key}] {value}")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit("usage: registry_left.py BEFORE.reg AFTER.reg")
    main(sys.argv[1], sys.argv[2])
