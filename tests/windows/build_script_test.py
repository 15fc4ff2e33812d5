#!/usr/bin/python3
"""scripts/windows finds the cache that holds Qt and GoogleTest for Windows wherever its
environment puts it, a service's without HOME included: there it takes the home from the password
database, as a build of an hour is what a wrong folder costs.

    build_script_test.py SCRIPTS/WINDOWS
"""

import os
import pwd
import subprocess
import sys


def main(script):
    home = pwd.getpwuid(os.getuid()).pw_dir
    base = {name: value for name, value in os.environ.items()
            if name not in ("HOME", "XDG_CACHE_HOME")}
    cases = [  # what the environment has, the folder expected
        ("HOME unset", {}, f"{home}/.cache/kvadreli"),
        ("HOME empty", {"HOME": ""}, f"{home}/.cache/kvadreli"),
        ("HOME elsewhere", {"HOME": "/var/tmp/someone"}, "/var/tmp/someone/.cache/kvadreli"),
        ("XDG_CACHE_HOME without HOME", {"XDG_CACHE_HOME": "/var/tmp/cache"},
         "/var/tmp/cache/kvadreli"),
        ("XDG_CACHE_HOME over HOME", {"HOME": "/var/tmp/someone", "XDG_CACHE_HOME": "/srv/c"},
         "/srv/c/kvadreli"),
    ]
    faults = 0
    for name, extra, expected in cases:
        done = subprocess.run([script, "--cache"], env=dict(base, **extra), capture_output=True,
                              text=True, stdin=subprocess.DEVNULL, timeout=60)
        got = done.stdout.strip()
        if done.returncode != 0 or got != expected:
            print(f"FAULT: {name}: status {done.returncode}, '{got}', wanted '{expected}'; "
                  f"stderr: {done.stderr.strip()[:300]}", file=sys.stderr)
            faults += 1
        else:
            print(f"ok: {name}: {got}")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
