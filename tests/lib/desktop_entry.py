"""A desktop entry file's groups and keys, as a menu reads them.

    from desktop_entry import DesktopEntry
    entry = DesktopEntry("packaging/ru.kvadreli.Kvadreli.desktop")
    entry.get("Desktop Action keyboard", "Exec")     # "kvadreli --keyboard"
    entry.text("Desktop Entry", "Name")              # the Russian Name[ru], or the plain Name
"""


class DesktopEntry:
    def __init__(self, path):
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
