#!/usr/bin/python3
"""Expected decks of card_shuffle_reference_test.cpp, worked out apart from the C++ code
from the rules as the card client states them:

- the lobby's 24 seeds become 624 key words, each seed starting a chain of the C library's
  rand() step x := ((x * 214013 + 2531011) mod 2^32 >> 16) & 0x7FFF that gives
  ceil(624 / 24) + 1 words before the next seed takes over;
- the key seeds MT19937 by array (the published init_by_array, written out below);
- the standard deck (suits "dhsc", ranks "A234567890JQK") is shuffled in ten passes, each
  for i from 51 down to 1 drawing r and swapping cards i and r mod (i + 1) when they differ.

Run: /usr/bin/python3 shuffle_reference.py   (prints the table the test holds)
"""

MASK = 0xFFFFFFFF
N, M = 624, 397


class Mt19937:
    def __init__(self, key):
        self.mt = [0] * N
        self.mt[0] = 19650218
        for i in range(1, N):
            self.mt[i] = (1812433253 * (self.mt[i - 1] ^ (self.mt[i - 1] >> 30)) + i) & MASK
        i, j = 1, 0
        for _ in range(max(N, len(key))):
            prev = self.mt[i - 1] ^ (self.mt[i - 1] >> 30)
            self.mt[i] = ((self.mt[i] ^ (prev * 1664525)) + key[j] + j) & MASK
            i, j = i + 1, (j + 1) % len(key)
            if i >= N:
                self.mt[0], i = self.mt[N - 1], 1
        for _ in range(N - 1):
            prev = self.mt[i - 1] ^ (self.mt[i - 1] >> 30)
            self.mt[i] = ((self.mt[i] ^ (prev * 1566083941)) - i) & MASK
            i += 1
            if i >= N:
                self.mt[0], i = self.mt[N - 1], 1
        self.mt[0] = 0x80000000
        self.index = N

    def next(self):
        if self.index >= N:
            for k in range(N):
                y = (self.mt[k] & 0x80000000) | (self.mt[(k + 1) % N] & 0x7FFFFFFF)
                self.mt[k] = self.mt[(k + M) % N] ^ (y >> 1) ^ (0x9908B0DF if y & 1 else 0)
            self.index = 0
        y = self.mt[self.index]
        self.index += 1
        y ^= y >> 11
        y ^= (y << 7) & 0x9D2C5680
        y ^= (y << 15) & 0xEFC60000
        return y ^ (y >> 18)


def rand_step(x):
    return ((x * 214013 + 2531011) & MASK) >> 16 & 0x7FFF


def key_from_seeds(seeds):
    per = -(-N // len(seeds)) + 1
    key, k = [], 0
    while len(key) < N:
        x = seeds[k % len(seeds)]
        for _ in range(per):
            x = rand_step(x)
            key.append(x)
        k += 1
    return key[:N]


def shuffled_deck(seeds):
    generator = Mt19937(key_from_seeds(seeds))
    deck = [suit + rank for suit in "dhsc" for rank in "A234567890JQK"]
    for _ in range(10):
        for i in range(len(deck) - 1, 0, -1):
            j = generator.next() % (i + 1)
            if j != i:
                deck[i], deck[j] = deck[j], deck[i]
    return deck


def lobby_seeds(start):
    """24 values of rand() from a seed, as the lobby fills the record."""
    seeds, state = [], start
    for _ in range(24):
        state = (state * 214013 + 2531011) & MASK
        seeds.append(state >> 16 & 0x7FFF)
    return seeds


SEED_LISTS = {
    "lobby rand() from 1": lobby_seeds(1),
    "wide words": [i * 2654435761 & MASK for i in range(1, 25)],
}

if __name__ == "__main__":
    # The generator itself, against the published reference output of init_by_array
    # {0x123, 0x234, 0x345, 0x456}: 1067595299 955945823 477289528.
    check = Mt19937([0x123, 0x234, 0x345, 0x456])
    assert [check.next() for _ in range(3)] == [1067595299, 955945823, 477289528]
    for name, seeds in SEED_LISTS.items():
        print(f"// {name}")
        print("{" + ", ".join(f"0x{s:x}" for s in seeds) + "},")
        print('"' + " ".join(shuffled_deck(seeds)) + '",')
