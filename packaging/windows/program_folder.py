#!/usr/bin/env python3
"""Lays out the program's folder as it runs on Windows: the .exe, the Qt plugins it loads, exactly
the DLLs that these import (found from their import tables, recursively), every file stripped;
and in licenses/ the licence texts of all of it, with README.txt saying which file is under which
licence and where its source is. The portable zip and the MSI are made from this folder.

    program_folder.py FOLDER --exe kvadreli.exe --version 1.0.0 --name КВАДРЕЛИ
        --plugin platforms=.../qwindows.dll --plugin styles=.../qwindowsvistastyle.dll
        --search-dir QT/bin --search-dir /usr/lib/gcc/x86_64-w64-mingw32/12-posix ...
        --system-lib-dir /usr/x86_64-w64-mingw32/lib --qt-prefix QT
        --objdump x86_64-w64-mingw32-objdump --strip x86_64-w64-mingw32-strip
        --licence LICENSE

A DLL found in no search folder must be one of Windows' own: one that mingw-w64 has an import
library for in the system lib folder (libkernel32.a for KERNEL32.dll), or an API set (api-ms-win-*,
ext-ms-*). Any other stops the build, naming the DLL and who needs it: a folder that lacked it
would not start on Windows.

The licences come from the machine that builds, never from the network: the program's own
(--licence, the GPL), and for each DLL and plugin the copyright file Debian installs with the
package it comes from. Qt for Windows is built from Debian's qt6-base source (scripts/windows), so
Qt's files (those under --qt-prefix) take the copyright of that source as qt6-base-dev installs it,
with the LGPL it names; the MinGW runtime's are those of the packages dpkg says hold them:
libstdc++ and libgcc under the GPL with the GCC Runtime Library Exception, winpthreads under its
own.
"""
import argparse
import os
import re
import shutil
import subprocess
import sys

COMMON_LICENSES = "/usr/share/common-licenses"
# The Debian package whose copyright file is that of Qt's source, and the licence under which the
# program takes Qt (Qt's own choice of LGPL-3 or GPL-2).
QT_PACKAGE = "qt6-base-dev"
QT_LICENCE = "LGPL-3"


def fail(message):
    sys.exit(f"program_folder.py: {message}")


def imported_dlls(objdump, path):
    """The DLL names a PE file imports, as its import table spells them."""
    done = subprocess.run([objdump, "-p", path], capture_output=True, text=True)
    if done.returncode != 0:
        fail(f"{objdump} -p {path} failed: {done.stderr.strip()}")
    return re.findall(r"^\s*DLL Name: (\S+)", done.stdout, re.M)


def find_dll(name, search_dirs):
    """The file of that name in a search folder (names compared without case, as Windows does)."""
    for folder in search_dirs:
        for candidate in sorted(os.listdir(folder)):
            if candidate.lower() == name.lower():
                return os.path.join(folder, candidate)
    return None


def is_windows_dll(name, system_lib_dir):
    lower = name.lower()
    return lower.startswith(("api-ms-", "ext-ms-")) or os.path.isfile(
        os.path.join(system_lib_dir, f"lib{lower.removesuffix('.dll')}.a"))


def debian_package(path):
    """The installed Debian package that holds the file, its source package and the source's
    version."""
    done = subprocess.run(["dpkg-query", "-S", os.path.realpath(path)], capture_output=True,
                          text=True)
    if done.returncode != 0:
        fail(f"no Debian package holds {path}, so its licence is unknown")
    package = done.stdout.split(":")[0].strip()
    source = subprocess.run(["dpkg-query", "-W", "-f=${source:Package} ${source:Version}",
                             package], capture_output=True, text=True, check=True).stdout.split()
    return package, source[0], source[1]


def text_for_windows(text):
    """A text file as Notepad reads it on any Windows: Windows' line ends, and UTF-8 marked as such
    where it is not plain ASCII."""
    text = text.replace("\r\n", "\n").replace("\n", "\r\n")
    return ("\ufeff" if not text.isascii() else "") + text


class Folder:
    def __init__(self, arguments):
        self.arguments = arguments
        self.root = arguments.folder
        self.placed = []   # paths in the folder, in the order placed
        self.sources = {}  # path in the folder -> the file it was made from

    def place(self, source, subdir=""):
        target = os.path.join(subdir, os.path.basename(source))
        os.makedirs(os.path.join(self.root, subdir), exist_ok=True)
        done = subprocess.run([self.arguments.strip, "--strip-unneeded", "-o",
                               os.path.join(self.root, target), source],
                              capture_output=True, text=True)
        if done.returncode != 0:
            fail(f"{self.arguments.strip} {source} failed: {done.stderr.strip()}")
        self.placed.append(target)
        self.sources[target] = source

    def lay_out(self):
        args = self.arguments
        self.place(args.exe)
        for plugin in args.plugin:
            subdir, _, file = plugin.partition("=")
            self.place(file, subdir)
        known = {os.path.basename(path).lower() for path in self.placed}
        # Breadth first through the import tables of everything placed.
        index = 0
        while index < len(self.placed):
            path = self.placed[index]
            for name in imported_dlls(args.objdump, os.path.join(self.root, path)):
                if name.lower() in known:
                    continue
                known.add(name.lower())
                found = find_dll(name, args.search_dir)
                if found:
                    self.place(found)
                elif not is_windows_dll(name, args.system_lib_dir):
                    fail(f"{os.path.basename(path)} needs {name}, which is neither in "
                         f"{' '.join(args.search_dir)} nor one of Windows' own DLLs")
            index += 1

    def origin(self, path):
        """Where a file of the folder comes from, as README.txt says it, and the licence texts
        that go with it: their names in licenses/ and the files they are copied from."""
        args = self.arguments
        source = os.path.realpath(self.sources[path])
        if path == os.path.basename(args.exe):
            return (f"{args.name} {args.version}, under the GNU General Public License, version 3 "
                    f"or later; its source: {args.source_url}",
                    (("GPL-3.txt", args.licence),))
        if source.startswith(os.path.realpath(args.qt_prefix) + os.sep):
            copyright_file = f"/usr/share/doc/{QT_PACKAGE}/copyright"
            _, package, version = debian_package(copyright_file)
            return (f"Qt, under the GNU Lesser General Public License, version 3, built unchanged "
                    f"from Debian's source package {package} {version} (apt-get source "
                    f"{package}={version})",
                    ((f"{QT_LICENCE}.txt", os.path.join(COMMON_LICENSES, QT_LICENCE)),
                     (f"{package}.txt", copyright_file)))
        package, source_package, version = debian_package(source)
        return (f"from Debian's package {package}, built from its source package {source_package} "
                f"{version} (apt-get source {source_package}={version})",
                ((f"{package}.txt", f"/usr/share/doc/{package}/copyright"),))

    def licences(self):
        """licenses/: the texts, and README.txt with what each file of the folder comes from and
        the texts that cover it."""
        args = self.arguments
        os.makedirs(os.path.join(self.root, "licenses"))
        groups = {}  # (origin, texts) -> the files of the folder that share them
        for path in self.placed:
            groups.setdefault(self.origin(path), []).append(path.replace("/", "\\"))
        # The GPL's full text, to which the copyright files of the GCC runtime and of Qt refer.
        texts = {"GPL-3.txt": args.licence}
        lines = [
            f"{args.name} {args.version}",
            "",
            "Лицензии файлов этой папки и откуда взят их исходный код.",
            "The licences of the files in this folder, and where their source comes from.",
            "",
        ]
        for (origin, covering), paths in groups.items():
            texts.update(covering)
            listed = ", ".join(f"licenses\\{name}" for name, _ in covering)
            lines += [", ".join(sorted(paths)) + ":", f"    {origin}", f"    {listed}", ""]
        lines += ["A copyright file of Debian's that refers to /usr/share/common-licenses/GPL-3 or",
                  f"{QT_LICENCE} for a licence's full text finds it in GPL-3.txt and {QT_LICENCE}.txt"
                  " here."]
        for name, source in texts.items():
            with open(source, encoding="utf-8") as file:
                self.write_licence(name, file.read())
        self.write_licence("README.txt", "\n".join(lines) + "\n")

    def write_licence(self, name, text):
        with open(os.path.join(self.root, "licenses", name), "w", encoding="utf-8",
                  newline="") as file:
            file.write(text_for_windows(text))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("folder")
    parser.add_argument("--exe", required=True)
    parser.add_argument("--name", required=True)
    parser.add_argument("--version", required=True)
    parser.add_argument("--plugin", action="append", default=[])
    parser.add_argument("--search-dir", action="append", default=[])
    parser.add_argument("--system-lib-dir", required=True)
    parser.add_argument("--qt-prefix", required=True)
    parser.add_argument("--objdump", required=True)
    parser.add_argument("--strip", required=True)
    parser.add_argument("--licence", required=True)
    parser.add_argument("--source-url", required=True)
    arguments = parser.parse_args()

    shutil.rmtree(arguments.folder, ignore_errors=True)
    os.makedirs(arguments.folder)
    folder = Folder(arguments)
    folder.lay_out()
    folder.licences()
    print(f"The program's folder: {len(folder.placed)} files and their licences in "
          f"{arguments.folder}")


if __name__ == "__main__":
    main()
