#!/usr/bin/python3
"""Packs the setup records that setup_record_test.cpp builds, independently of the
C++ struct, so that the test can compare the two byte for byte.

Usage: make_setup_reference.py OUT   (writes two 204-byte records: defaults, then filled)
"""
import struct
import sys

# Little-endian, no padding: the lobby's layout, field by field.
LAYOUT = "<II16s16s16sIIBBBBBBHHHI4sIII24I11sB"
assert struct.calcsize(LAYOUT) == 204

DEFAULTS = (5, 0, b"", b"", b"", 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, b"", 0, 0, 0,
            *([0] * 24), bytes([0, 0, 0, 0, 1, 1, 1, 1, 2, 1, 0]), 0)

FILLED = (10, 2, b"White", b"Fifteen chars!!", b"Watcher", 1500, 1623,
          1, 3, 0, 1, 1, 0, 12345, 0, 900, 1, b"", 2, 5, 0xDEADBEEF,
          *[i * 0x01010101 + 7 for i in range(24)], bytes(range(1, 12)), 0)


def main():
    with open(sys.argv[1], "wb") as out:
        out.write(struct.pack(LAYOUT, *DEFAULTS))
        out.write(struct.pack(LAYOUT, *FILLED))


if __name__ == "__main__":
    main()
