#!/usr/bin/env python3
"""Starts Xvfb and Nettlepane over a copy of the samples, chooses a file, grabs the screen with
xwd and writes the main window's frame as a PNG."""

import argparse
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import zlib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
import screen  # noqa: E402


def read_xwd(data):
    """The pixels of a TrueColor xwd dump of 24 or 32 bits a pixel, as (width, height, rows of RGB
    bytes)."""
    header = struct.unpack(">25I", data[:100])
    header_size, width, height = header[0], header[4], header[5]
    bits_per_pixel, bytes_per_line, ncolors = header[11], header[12], header[19]
    byte_order = header[7]
    if bits_per_pixel not in (24, 32):
        raise SystemExit("xwd dump of %d bits a pixel; 24 or 32 expected" % bits_per_pixel)
    step = bits_per_pixel // 8
    start = header_size + ncolors * 12
    rows = []
    for y in range(height):
        line = data[start + y * bytes_per_line: start + y * bytes_per_line + width * step]
        rgb = bytearray(width * 3)
        # Pixels are 0xRRGGBB values in the dump's byte order.
        if byte_order == 0:  # least significant byte first: B G R (X)
            rgb[0::3], rgb[1::3], rgb[2::3] = line[2::step], line[1::step], line[0::step]
        else:
            rgb[0::3], rgb[1::3], rgb[2::3] = (line[step - 3::step], line[step - 2::step],
                                               line[step - 1::step])
        rows.append(bytes(rgb))
    return width, height, rows


def write_png(path, width, height, rows):
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(
            ">I", zlib.crc32(kind + body) & 0xFFFFFFFF)
    raw = b"".join(b"\0" + row for row in rows)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        f.write(chunk(b"IEND", b""))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--binary", required=True)
    parser.add_argument("--samples", required=True)
    parser.add_argument("--output", required=True)
    args = parser.parse_args()
    folder = screen.sample_folder(args.samples)
    try:
        with screen.xvfb() as display:
            program = screen.Program(args.binary, folder, display=display)
            try:
                state = program.wait_for("the main window", lambda s: any(
                    w["kind"] == "window" and w["visible"] and w["frame"] == [50, 50, 900, 700]
                    for w in s["windows"]) and screen.window(s, "list")["items"])
                item = next(i for i in screen.window(state, "list")["items"]
                            if i["text"] == "shopping.asc")
                program.click(item["x"], item["y"])
                program.wait_for("the file shown",
                                 lambda s: screen.window(s, "static", 2003)["text"] == "shopping.asc")
                program.xdotool("mousemove", "0", "0")
                dump = subprocess.run(["xwd", "-root", "-silent"], env=program.env, check=True,
                                      stdout=subprocess.PIPE, timeout=30).stdout
            finally:
                program.stop()
    finally:
        shutil.rmtree(folder)
    width, height, rows = read_xwd(dump)
    x, y, w, h = screen.window(state, "window")["frame"]
    write_png(args.output, w, h, [row[x * 3:(x + w) * 3] for row in rows[y:y + h]])
    print("wrote", args.output)


if __name__ == "__main__":
    main()
