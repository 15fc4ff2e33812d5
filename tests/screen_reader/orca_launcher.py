#!/usr/bin/python3
"""Starts the installed Orca screen reader for a test, as /usr/bin/orca starts it, with three
differences that a test needs:

- its debug log is written line by line, so that each utterance can be read as soon as Orca
  sends it to speech (the log is otherwise flushed in blocks of several kilobytes);
- it neither looks for nor replaces other Orca processes of the same user, and does not take the
  process name "orca": the machine may run another Orca in another session (another test, or a
  person's desktop), beside which /usr/bin/orca refuses to start;
- braille is off (there is no braille display), so the log holds no braille retries.

    orca_launcher.py PREFERENCES-DIRECTORY DEBUG-LOG
"""

import importlib.util
import sys

import gi

gi.require_version("Atspi", "2.0")
from orca import debug  # noqa: E402  (once gi knows which Atspi to load)


def main():
    prefs_dir, log_path = sys.argv[1], sys.argv[2]
    debug.debugLevel = debug.LEVEL_ALL
    if hasattr(debug, "eventDebugLevel"):
        debug.eventDebugLevel = debug.LEVEL_OFF
    debug.debugFile = open(log_path, "w", buffering=1, encoding="utf-8")

    # The rest once the log is set up, so that faults on import land in it, and in the order
    # /usr/bin/orca imports them (Orca's modules import each other in circles).
    if importlib.util.find_spec("orca.debugging_tools_manager"):  # newer Orca: Debian 13 has 48
        for name in ("debugging_tools_manager", "messages", "settings", "script_manager"):
            importlib.import_module("orca." + name)
        from orca import settings_manager
        manager = settings_manager.get_manager()
        prefs_dir_of = manager.get_prefs_dir
    else:  # Orca 43, Debian 12
        for name in ("messages", "settings"):
            importlib.import_module("orca." + name)
        from orca import orca
        manager = orca.getSettingsManager()
        prefs_dir_of = manager.getPrefsDir
    manager.activate(prefs_dir, {"enableBraille": False, "enableBrailleMonitor": False})
    sys.path.insert(0, prefs_dir_of())
    from orca import orca
    return orca.main()


if __name__ == "__main__":
    sys.exit(main())
