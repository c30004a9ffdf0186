#!/usr/bin/python3
"""Expected outputs of RandomMT::SeedFromList for random_mt_test.cpp, computed apart
from the C++ code: the key is expanded seed by seed (each seed yields per + 1 words of
the rand() chain), and the generator is Python's own MT19937, whose seed(int) is
init_by_array over the integer's 32-bit words, least significant first.

Run: /usr/bin/python3 random_reference.py   (prints the table the test holds)
"""
import random

N = 624


def expand(seeds):
    per = (N + len(seeds) - 1) // len(seeds)
    key = []
    for k in range(N):  # enough blocks; cut to N words below
        x = seeds[k % len(seeds)]
        for _ in range(per + 1):
            x = ((x * 214013 + 2531011) % 2**32 >> 16) & 0x7FFF
            key.append(x)
        if len(key) >= N:
            break
    return key[:N]


def outputs(seeds, count=4):
    key = expand(seeds)
    assert key[-1] != 0, "a zero last word would shorten Python's key"
    generator = random.Random(sum(w << (32 * i) for i, w in enumerate(key)))
    return [generator.getrandbits(32) for _ in range(count)]


LISTS = {
    "one seed": [0xDEADBEEF],
    "two seeds": [7, 9],
    "24 seeds": [i * 2654435761 % 2**32 for i in range(1, 25)],
}

if __name__ == "__main__":
    for name, seeds in LISTS.items():
        print(name, [hex(s) for s in seeds], outputs(seeds))
