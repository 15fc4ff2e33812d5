"""The licences in the program's folder, as the zip and the installed MSI hold it: licenses\\ has a
README.txt that names every file of the folder with the licence texts that cover it, and each text
is there. The expectations come from what each part of the folder is under, not from the build:

  - kvadreli.exe: the GPL, version 3, the program's LICENSE;
  - Qt's DLLs and plugins: the LGPL, version 3, as Debian ships it, and Qt's copyright notices;
  - libstdc++ and libgcc: the GPL with the GCC Runtime Library Exception;
  - winpthreads: its own licence, named in mingw-w64's copyright.

    from licences import check_licences
    check_licences(test, "path/to/the/folder")
"""
import os
import re

from msi import SOURCE_DIR

# What a licence text for each kind of file must say, and the file it must be the same as.
KINDS = [  # (which files, what, a text among theirs: the same as this file, or holding this)
    (r"kvadreli\.exe", "the program: the GPL, version 3", (f"{SOURCE_DIR}/LICENSE", None)),
    (r"(.*\\)?(qt6|q)[a-z]+\.dll", "Qt: the LGPL, version 3",
     ("/usr/share/common-licenses/LGPL-3", None)),
    (r"(.*\\)?(qt6|q)[a-z]+\.dll", "Qt: its copyright notices", (None, "The Qt Company Ltd")),
    (r"lib(stdc\+\+-6|gcc_s_seh-1)\.dll", "the GCC Runtime Library Exception",
     (None, "GCC RUNTIME LIBRARY EXCEPTION")),
    (r"libwinpthread-1\.dll", "winpthreads' licence",
     (None, "Files: mingw-w64-libraries/winpthreads/*")),
]


def windows_text(path):
    with open(path, "rb") as file:
        data = file.read()
    return data.decode("utf-8-sig").replace("\r\n", "\n"), b"\n" in data.replace(b"\r\n", b"")


def check_licences(test, folder):
    licences = os.path.join(folder, "licenses")
    readme_path = os.path.join(licences, "README.txt")
    if not os.path.isfile(readme_path):
        test.fail(f"no licenses\\README.txt in {folder}")
        return
    readme, bare_line_ends = windows_text(readme_path)
    test.that("licenses\\README.txt with Windows' line ends", not bare_line_ends)
    # "a.dll, b\\c.dll:" then the lines that belong to them, among them the texts' names.
    covering = {}
    for block in re.split(r"\n(?=\S)", readme):
        head, _, body = block.partition(":\n")
        names = re.findall(r"licenses\\(\S+?\.txt)", body)
        for file in head.split(", "):
            covering[file.lower()] = names
    files = sorted(os.path.relpath(os.path.join(top, name), folder).replace("/", "\\")
                   for top, _, names in os.walk(folder) for name in names)
    program_files = [f for f in files if not f.lower().startswith("licenses\\")]
    test.eq("every file of the folder named in licenses\\README.txt, with the texts that cover it",
            [f for f in program_files if not covering.get(f.lower())], [])
    texts = {f.removeprefix("licenses\\") for f in files if f.lower().startswith("licenses\\")}
    test.eq("each text it names in licenses\\",
            sorted({n for names in covering.values() for n in names} - texts), [])
    for pattern, what, (same_as, holding) in KINDS:
        matching = [f for f in program_files if re.fullmatch(pattern, f, re.I)]
        if not matching:
            test.fail(f"no file for {what} in the folder")
            continue
        for file in matching:
            found = []
            for name in covering.get(file.lower(), []):
                path = os.path.join(licences, name)
                if not os.path.isfile(path):
                    continue
                text, bare = windows_text(path)
                if bare:
                    test.fail(f"licenses\\{name} has bare line ends")
                expected = open(same_as, encoding="utf-8").read() if same_as else None
                if (expected is not None and text == expected) or (holding and holding in text):
                    found.append(name)
            test.that(f"{file}: {what} ({', '.join(found)})", found,
                      f"{file}: no text of {what} among {covering.get(file.lower())}")
