#!/usr/bin/env python3
"""Writes ZLoader.gif: three dots in the accent green pulsing in turn, looping forever."""
import math
import struct
import sys

SIZE = 48
FRAMES = 12
DELAY_CS = 8  # hundredths of a second per frame
PALETTE = [(255, 255, 255), (16, 163, 16), (139, 240, 149), (224, 224, 224)]


def frame_pixels(index):
    pixels = bytearray(SIZE * SIZE)
    for dot in range(3):
        phase = (index / FRAMES - dot / 3) % 1.0
        big = phase < 0.34
        radius = 7 if big else 5
        colour = 1 if big else 2
        cx, cy = 10 + dot * 14, SIZE // 2
        for y in range(SIZE):
            for x in range(SIZE):
                if (x - cx) ** 2 + (y - cy) ** 2 <= radius * radius:
                    pixels[y * SIZE + x] = colour
    return pixels


def lzw(pixels, min_code_size=2):
    clear, end = 1 << min_code_size, (1 << min_code_size) + 1
    out, bits, nbits = bytearray(), 0, 0
    code_size = min_code_size + 1

    def emit(code):
        nonlocal bits, nbits
        bits |= code << nbits
        nbits += code_size
        while nbits >= 8:
            out.append(bits & 0xFF)
            bits >>= 8
            nbits -= 8

    table = {(i,): i for i in range(clear)}
    next_code = end + 1
    emit(clear)
    current = ()
    for p in pixels:
        candidate = current + (p,)
        if candidate in table:
            current = candidate
            continue
        emit(table[current])
        if next_code < 4096:
            table[candidate] = next_code
            next_code += 1
            if next_code > (1 << code_size) and code_size < 12:
                code_size += 1
        else:
            emit(clear)
            table = {(i,): i for i in range(clear)}
            next_code, code_size = end + 1, min_code_size + 1
        current = (p,)
    emit(table[current])
    emit(end)
    if nbits:
        out.append(bits & 0xFF)
    return bytes(out)


def sub_blocks(data):
    chunks = b"".join(bytes([len(data[i:i + 255])]) + data[i:i + 255] for i in range(0, len(data), 255))
    return chunks + b"\x00"


def main(path):
    gif = bytearray(b"GIF89a" + struct.pack("<HHBBB", SIZE, SIZE, 0xF1, 0, 0))
    for r, g, b in PALETTE:
        gif += bytes([r, g, b])
    gif += b"\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00"
    for index in range(FRAMES):
        gif += b"\x21\xF9\x04\x04" + struct.pack("<H", DELAY_CS) + b"\x00\x00"
        gif += b"\x2C" + struct.pack("<HHHHB", 0, 0, SIZE, SIZE, 0)
        gif += b"\x02" + sub_blocks(lzw(frame_pixels(index)))
    gif += b"\x3B"
    with open(path, "wb") as handle:
        handle.write(gif)


if __name__ == "__main__":
    main(sys.argv[1])
