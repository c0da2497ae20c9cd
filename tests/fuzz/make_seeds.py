#!/usr/bin/env python3
"""Writes the seed inputs of the device reply fuzz targets into corpus/.

Usage: tests/fuzz/make_seeds.py <a 2048-byte default image>
The scripted mouse reads one control byte per call (bits 0..1: 0 done,
1 EINTR, 2 EAGAIN, 3 EIO; bits 2..5: bytes delivered), then those bytes."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
OK_SET = b"\x00"
IDENTITY = bytes([0x41, 0x15, 0x3A, 0xC0, 0x08, 0x00, 0x01, 0x03])


def fetch(report, length=8):
    return bytes([length << 2]) + report[:length]


def chunks(block):
    out = b""
    for i in range(0, len(block), 7):
        piece = block[i:i + 7]
        out += fetch(b"\x41" + piece + b"\x00" * (7 - len(piece)))
    return out


def opening():
    return OK_SET + fetch(IDENTITY)


def write(target, name, data):
    folder = os.path.join(HERE, "corpus", target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


def main():
    image = open(sys.argv[1], "rb").read()[:2048]
    user = image[164:192]

    read = OK_SET + chunks(image)
    refresh = OK_SET + chunks(user)
    write("fuzz_image_read", "whole", opening() + read + refresh)
    interrupted = OK_SET + chunks(image[:70]) + b"\x01" + chunks(image[70:])
    write("fuzz_image_read", "eintr-retried", opening() + interrupted + refresh)
    write("fuzz_image_read", "short-reply", opening() + OK_SET + chunks(image[:35]) +
          fetch(b"\x41" + image[35:42], 4) + refresh)
    write("fuzz_image_read", "other-id", opening() + OK_SET + chunks(image[:35]) +
          fetch(b"\x42" + image[35:42]) + refresh)
    write("fuzz_image_read", "unplugged", opening() + OK_SET + chunks(image[:700]))

    ids = OK_SET + chunks(image[484:496])
    identify = OK_SET + fetch(IDENTITY)
    write("fuzz_device_identity", "accepted", opening() + identify + ids + identify)
    write("fuzz_device_identity", "foreign", opening() + OK_SET +
          fetch(bytes([0x41, 0x15, 0x3B, 0xC0, 0, 0, 0, 0])))
    write("fuzz_device_identity", "wrong-ids", opening() + identify +
          OK_SET + chunks(bytes([1, 2]) + image[486:496]))
    write("fuzz_device_identity", "refused", opening() + b"\x03")

    def event(code):
        return fetch(bytes([0x42, 0, 0, code, 0, 0, 0, 0]))

    level = OK_SET + fetch(b"\x41\x03" + b"\x00" * 6)
    keyset = OK_SET + fetch(b"\x41\x01" + b"\x00" * 6)
    write("fuzz_notifications", "dpi-then-release", opening() + event(1) + event(0) + level)
    write("fuzz_notifications", "all-events", opening() + event(1) + event(2) + event(4) +
          event(8) + event(0) + level + level + level + keyset)
    write("fuzz_notifications", "foreign-and-short", opening() + fetch(bytes([0x41, 0, 0, 1]), 4) +
          fetch(bytes([0x42, 0, 0]), 3) + event(7))

    write("fuzz_bin_load", "default-image", image)
    write("fuzz_bin_load", "no-marker", image[:495] + b"\xff" + image[496:])
    write("fuzz_bin_load", "short", image[:496])
    damaged = bytearray(image)
    damaged[241 + 5] ^= 1
    write("fuzz_bin_load", "damaged-profile", bytes(damaged))


if __name__ == "__main__":
    main()
