#!/usr/bin/env python3
"""Writes the page's icons (icon-192.png, icon-512.png) into the folder given: a yellow
parking place with a truck's cab on the game's blue, drawn here so no picture is shipped."""
import struct
import sys
import zlib
from pathlib import Path


def pixel(u, v):
    blue, yellow, white = (29, 43, 56), (245, 197, 66), (242, 242, 242)
    inside_place = 0.18 < u < 0.82 and 0.14 < v < 0.86
    border = inside_place and not (0.26 < u < 0.74 and 0.22 < v < 0.86)
    cab = 0.36 < u < 0.64 and 0.30 < v < 0.52
    body = 0.32 < u < 0.68 and 0.52 < v < 0.78
    if cab or body:
        return white
    return yellow if border else blue


def png(size):
    rows = b"".join(
        b"\0" + bytes(c for x in range(size) for c in pixel((x + 0.5) / size, (y + 0.5) / size))
        for y in range(size))
    chunk = lambda kind, data: (struct.pack(">I", len(data)) + kind + data +
                                struct.pack(">I", zlib.crc32(kind + data)))
    header = struct.pack(">IIBBBBB", size, size, 8, 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


def main():
    out = Path(sys.argv[1])
    for size in (192, 512):
        target = out / f"icon-{size}.png"
        if not target.exists():
            target.write_bytes(png(size))


if __name__ == "__main__":
    main()
