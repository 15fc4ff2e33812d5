#!/usr/bin/env python3
"""Write a single-frame GIF89a with a transparent surround from a raw RGBA dump.

Usage: rgba-to-gif.py WIDTH HEIGHT INPUT.rgba OUTPUT.gif [ALPHA_THRESHOLD]

INPUT.rgba holds WIDTH*HEIGHT pixels of 8-bit, non-premultiplied R, G, B, A
(ImageMagick: convert in.png -depth 8 rgba:out.rgba).

The picture is meant to be shown on white, so every pixel is first composited
onto white; pixels whose alpha is below the threshold (default 128) then become
the transparent colour, all others become fully opaque.

Layout of the file written:
  * no global colour table;
  * a graphic control extension marking index 255 as transparent;
  * one frame, not interlaced, covering the whole logical screen, with a local
    colour table of 256 entries; the picture's colours take indices 0..254
    (sorted, so the output is reproducible) and unused entries as well as the
    transparent entry 255 are stored as black.

Only the standard library is used.  If the picture has more than 255 distinct
opaque colours they are reduced with a median cut.
"""

import struct
import sys

TRANSPARENT_INDEX = 255
MAX_COLOURS = 255


def composite_on_white(rgba, threshold):
    """Return a list with an (r, g, b) tuple per opaque pixel and None per transparent one."""
    pixels = []
    for i in range(0, len(rgba), 4):
        r, g, b, a = rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]
        if a < threshold:
            pixels.append(None)
            continue
        # Non-premultiplied "over" onto white, rounded to nearest.
        inv = 255 - a
        pixels.append(((r * a + 255 * inv + 127) // 255,
                       (g * a + 255 * inv + 127) // 255,
                       (b * a + 255 * inv + 127) // 255))
    return pixels


def median_cut(counts, limit):
    """Map each colour in counts ({colour: n}) to one of at most `limit` colours."""
    boxes = [list(counts)]
    while len(boxes) < limit:
        # Split the box with the widest channel range.
        best, best_range, best_channel = None, 0, 0
        for bi, box in enumerate(boxes):
            if len(box) < 2:
                continue
            for ch in range(3):
                lo = min(c[ch] for c in box)
                hi = max(c[ch] for c in box)
                if hi - lo > best_range:
                    best, best_range, best_channel = bi, hi - lo, ch
        if best is None:
            break
        box = sorted(boxes[best], key=lambda c: c[best_channel])
        total = sum(counts[c] for c in box)
        acc, cut = 0, 1
        for j, c in enumerate(box[:-1]):
            acc += counts[c]
            if acc * 2 >= total:
                cut = j + 1
                break
        boxes[best:best + 1] = [box[:cut], box[cut:]]
    mapping = {}
    for box in boxes:
        n = sum(counts[c] for c in box)
        mean = tuple((sum(c[ch] * counts[c] for c in box) + n // 2) // n for ch in range(3))
        for c in box:
            mapping[c] = mean
    return mapping


def lzw_encode(indices, min_code_size=8):
    """GIF flavoured LZW: variable code width, LSB-first bit packing."""
    clear = 1 << min_code_size
    end = clear + 1
    out = bytearray()
    bit_buf = 0
    bit_len = 0

    def emit(code, width):
        nonlocal bit_buf, bit_len
        bit_buf |= code << bit_len
        bit_len += width
        while bit_len >= 8:
            out.append(bit_buf & 0xFF)
            bit_buf >>= 8
            bit_len -= 8

    def reset():
        return {}, end + 1, min_code_size + 1

    table, next_code, width = reset()
    emit(clear, width)
    prefix = indices[0]
    for k in indices[1:]:
        key = (prefix, k)
        code = table.get(key)
        if code is not None:
            prefix = code
            continue
        emit(prefix, width)
        if next_code < 4096:
            table[key] = next_code
            next_code += 1
            # The decoder adds its entries one code later, so widen once the
            # next code would no longer fit.
            if next_code > (1 << width) and width < 12:
                width += 1
        else:
            emit(clear, width)
            table, next_code, width = reset()
        prefix = k
    emit(prefix, width)
    emit(end, width)
    if bit_len:
        out.append(bit_buf & 0xFF)
    return bytes(out)


def sub_blocks(data):
    out = bytearray()
    for i in range(0, len(data), 255):
        chunk = data[i:i + 255]
        out.append(len(chunk))
        out += chunk
    out.append(0)
    return bytes(out)


def main(argv):
    if len(argv) not in (5, 6):
        sys.stderr.write(__doc__)
        return 2
    width, height = int(argv[1]), int(argv[2])
    with open(argv[3], 'rb') as f:
        rgba = f.read()
    if len(rgba) != width * height * 4:
        sys.stderr.write('%s: expected %d bytes of RGBA, got %d\n'
                         % (argv[3], width * height * 4, len(rgba)))
        return 1
    threshold = int(argv[5]) if len(argv) == 6 else 128

    pixels = composite_on_white(rgba, threshold)
    counts = {}
    for p in pixels:
        if p is not None:
            counts[p] = counts.get(p, 0) + 1
    if len(counts) > MAX_COLOURS:
        mapping = median_cut(counts, MAX_COLOURS)
        pixels = [None if p is None else mapping[p] for p in pixels]
    colours = sorted(set(p for p in pixels if p is not None))
    index_of = {c: i for i, c in enumerate(colours)}
    indices = [TRANSPARENT_INDEX if p is None else index_of[p] for p in pixels]

    palette = bytearray(256 * 3)  # unused entries and entry 255 stay black
    for i, (r, g, b) in enumerate(colours):
        palette[3 * i:3 * i + 3] = bytes((r, g, b))

    gif = bytearray(b'GIF89a')
    # Logical screen: no global colour table, 8 bits colour resolution.
    gif += struct.pack('<HHBBB', width, height, 0x70, 0, 0)
    # Graphic control extension: no disposal, no delay, transparency on.
    gif += struct.pack('<BBBBHBB', 0x21, 0xF9, 4, 0x01, 0, TRANSPARENT_INDEX, 0)
    # Image descriptor: whole screen, local colour table of 2^(7+1) entries,
    # not interlaced, not sorted.
    gif += struct.pack('<BHHHHB', 0x2C, 0, 0, width, height, 0x80 | 0x07)
    gif += palette
    gif.append(8)  # LZW minimum code size
    gif += sub_blocks(lzw_encode(indices, 8))
    gif.append(0x3B)

    with open(argv[4], 'wb') as f:
        f.write(gif)
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
