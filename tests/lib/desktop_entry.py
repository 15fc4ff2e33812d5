"""A desktop entry file's groups and keys, as a menu reads them.

    from desktop_entry import DesktopEntry, built_entry
    entry = DesktopEntry("build/packaging/ru.kvadreli.Kvadreli.desktop")
    entry = built_entry()                            # the build's, as the package installs it
    entry.get("Desktop Action keyboard", "Exec")     # "kvadreli --keyboard"
    entry.text("Desktop Entry", "Name")              # the Russian Name[ru], or the plain Name
    entry.id                                         # "ru.kvadreli.Kvadreli", from its file name
"""
import os


class DesktopEntry:
    def __init__(self, path):
        self.path = path
        self.id = os.path.basename(path).removesuffix(".desktop")
        self.groups = {}
        group = None
        with open(path, encoding="utf-8") as file:
            for line in file.read().splitlines():
                if line.startswith("["):
                    group = self.groups.setdefault(line.strip("[]"), {})
                elif group is not None and "=" in line and not line.startswith("#"):
                    key, _, value = line.partition("=")
                    group.setdefault(key, value)

    def get(self, group, key, default=""):
        """The value of a key in a group; the first where a key repeats."""
        return self.groups.get(group, {}).get(key, default)

    def text(self, group, key):
        """The Russian text of a key in a group, or its plain one."""
        return self.get(group, f"{key}[ru]") or self.get(group, key)


def built_entry():
    """The desktop entry the build writes (packaging/kvadreli.desktop.in with the program's facts),
    named by KVADRELI_DESKTOP_ENTRY, which ctest sets."""
    path = os.environ.get("KVADRELI_DESKTOP_ENTRY")
    if not path or not os.path.isfile(path):
        raise SystemExit("FAIL: KVADRELI_DESKTOP_ENTRY names no desktop entry (ctest sets it: "
                         "BUILD/packaging/ID.desktop)")
    return DesktopEntry(path)
