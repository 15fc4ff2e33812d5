"""What the tests of silent installs share: the MSI of the next patch version, built as the build
makes this one (make_msi.py with its inputs), and a fresh Wine prefix without a display in which
msiexec runs, its output shown when the test fails.

    from silent_install import later_msi, SilentInstalls
    new_version, new_msi = later_msi(test, "msi-inputs.json", "1.0.0")    # "1.0.1", its path
    machine = SilentInstalls(test)          # the prefix, made; machine.wine is its WinePrefix
    machine.msiexec("/i", machine.wine.windows_path(new_msi), "/qn")      # the exit status
"""
import os
import sys

from msi import SOURCE_DIR

sys.path.insert(0, os.path.join(SOURCE_DIR, "tests", "packaging"))
from package_checks import run  # noqa: E402
from wine_prefix import WinePrefix, WinePrefixError  # noqa: E402


def later_msi(test, inputs, version):
    """The next patch version's MSI, in the test's scratch folder."""
    major, minor, patch = version.split(".")
    new_version = f"{major}.{minor}.{int(patch) + 1}"
    new_msi = f"{test.scratch}/kvadreli-{new_version}-windows-x64.msi"
    built = run(sys.executable, f"{SOURCE_DIR}/packaging/windows/make_msi.py", inputs, new_msi,
                "--version", new_version)
    if built.returncode != 0:
        sys.stderr.write(built.stdout)
        test.abort(f"the MSI of {new_version} could not be built")
    return new_version, new_msi


class SilentInstalls:
    def __init__(self, test):
        self.wine = WinePrefix()
        test.on_exit(self.wine.remove)
        self.output = []
        test.on_failure(self.show_output)
        # No display: msiexec /qn shows nothing.
        os.environ.pop("DISPLAY", None)
        try:
            self.wine.make()
        except WinePrefixError:
            test.abort("no Wine prefix")

    def msiexec(self, *arguments):
        done = self.wine.run("msiexec", *arguments)
        self.output.append(done.stdout)
        return done.returncode

    def show_output(self):
        print("--- msiexec's output:", file=sys.stderr)
        sys.stderr.write("".join(self.output))
