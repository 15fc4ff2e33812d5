#!/usr/bin/python3
"""Starts the installed Orca screen reader for a test, as /usr/bin/orca starts it, with three
differences that a test needs:

- its debug log is written line by line, so that each utterance can be read as soon as Orca
  sends it to speech (the log is otherwise flushed in blocks of several kilobytes);
- it neither looks for nor replaces other Orca processes of the same user, and does not take the
  process name "orca": the machine may run another Orca in another session (another test, or a
  person's desktop), which /usr/bin/orca would refuse to run beside or would kill;
- braille is off (there is no braille display), so the log holds no braille retries.

    orca_launcher.py PREFERENCES-DIRECTORY DEBUG-LOG
"""

import sys

from orca import debug


def main():
    prefs_dir, log_path = sys.argv[1], sys.argv[2]
    debug.debugLevel = debug.LEVEL_ALL
    debug.eventDebugLevel = debug.LEVEL_OFF
    debug.debugFile = open(log_path, "w", buffering=1, encoding="utf-8")

    from orca import orca  # noqa: E402  (after the log is set up, so import faults land in it)

    manager = orca.getSettingsManager()
    manager.activate(prefs_dir, {"enableBraille": False, "enableBrailleMonitor": False})
    sys.path.insert(0, manager.getPrefsDir())
    return orca.main()


if __name__ == "__main__":
    sys.exit(main())
