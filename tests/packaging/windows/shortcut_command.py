#!/usr/bin/env python3
"""Prints what a Windows shortcut (.lnk, the Shell Link format) starts: its target's path, its
arguments and its working folder, one a line, as Explorer reads them when the shortcut is opened.

    shortcut_command.py FILE.lnk
"""
import struct
import sys

HAS_ID_LIST, HAS_LINK_INFO, HAS_NAME, HAS_RELATIVE_PATH = 0x1, 0x2, 0x4, 0x8
HAS_WORKING_DIR, HAS_ARGUMENTS, HAS_ICON_LOCATION, IS_UNICODE = 0x10, 0x20, 0x40, 0x80


def c_string(data, offset, unicode):
    if unicode:
        end = offset
        while data[end:end + 2] != b"\0\0":
            end += 2
        return data[offset:end].decode("utf-16-le")
    end = data.index(b"\0", offset)
    return data[offset:end].decode("cp1252")


def main(path):
    data = open(path, "rb").read()
    header_size, = struct.unpack_from("<I", data, 0)
    if header_size != 0x4C:
        sys.exit(f"{path}: not a shell link (header size {header_size})")
    flags, = struct.unpack_from("<I", data, 0x14)
    offset = header_size
    if flags & HAS_ID_LIST:
        id_list_size, = struct.unpack_from("<H", data, offset)
        offset += 2 + id_list_size
    target = ""
    if flags & HAS_LINK_INFO:
        info_size, info_header, info_flags, _volume, base_path = struct.unpack_from(
            "<IIIII", data, offset)
        if info_flags & 0x1:  # VolumeIDAndLocalBasePath
            if info_header >= 0x24:
                unicode_path, = struct.unpack_from("<I", data, offset + 0x1C)
                target = c_string(data, offset + unicode_path, True)
            else:
                target = c_string(data, offset + base_path, False)
        offset += info_size
    strings = {}
    unicode = bool(flags & IS_UNICODE)
    for flag in (HAS_NAME, HAS_RELATIVE_PATH, HAS_WORKING_DIR, HAS_ARGUMENTS, HAS_ICON_LOCATION):
        if flags & flag:
            count, = struct.unpack_from("<H", data, offset)
            offset += 2
            size = count * 2 if unicode else count
            raw = data[offset:offset + size]
            strings[flag] = raw.decode("utf-16-le" if unicode else "cp1252").rstrip("\0")
            offset += size
    print(target)
    print(strings.get(HAS_ARGUMENTS, ""))
    print(strings.get(HAS_WORKING_DIR, ""))


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit("usage: shortcut_command.py FILE.lnk")
    main(sys.argv[1])
