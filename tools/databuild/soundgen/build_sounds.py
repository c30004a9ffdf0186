#!/usr/bin/python3
"""Synthesises the 18 game sounds as PCM waves with the canonical 44-byte header
(RIFF, a 16-byte "fmt " chunk, "data"): 16-bit mono at 22050 samples per second.

    build_sounds.py OUT_DIR STAMP
Knocks and clicks are short decaying noise and tones; the clock is a tick pattern,
the chat message a two-tone chime."""
import math
import os
import random
import struct
import sys

RATE = 22050


def env(t, attack, decay):
    return min(1.0, t / attack) * math.exp(-t / decay) if attack > 0 else math.exp(-t / decay)


def knock(freq, decay, noise_mix, seconds, seed, gain=0.8):
    rnd = random.Random(seed)
    out, lp = [], 0.0
    for i in range(int(RATE * seconds)):
        t = i / RATE
        lp += (rnd.uniform(-1, 1) - lp) * 0.35
        s = (1 - noise_mix) * math.sin(2 * math.pi * freq * t) + noise_mix * lp * 2
        s += 0.3 * (1 - noise_mix) * math.sin(2 * math.pi * freq * 2.7 * t)
        out.append(gain * s * env(t, 0.0008, decay))
    return out


def repeat(sound, times, gap, seed):
    rnd = random.Random(seed)
    out = []
    for k in range(times):
        out += [s * (0.6 + 0.4 * rnd.random()) for s in sound]
        out += [0.0] * int(RATE * gap * (0.5 + rnd.random()))
    return out


def chime(notes, length):
    out = [0.0] * int(RATE * length)
    for k, f in enumerate(notes):
        start = int(RATE * 0.12 * k)
        for i in range(start, len(out)):
            t = (i - start) / RATE
            out[i] += 0.35 * math.sin(2 * math.pi * f * t) * env(t, 0.005, 0.35) * (1 + 0.3 * math.sin(2 * math.pi * 2 * f * t))
    return out


def ticks(count, period):
    tick = knock(2400, 0.006, 0.3, 0.03, 1, 0.6)
    out = []
    for k in range(count):
        out += tick + [0.0] * (int(RATE * period) - len(tick))
    return out


SOUNDS = [  # SOUND_ID order: resource ids 1..18
    ("BALL_HIT_BALL_1", lambda: knock(1800, 0.02, 0.2, 0.15, 1, 0.5)),
    ("BALL_HIT_BALL_2", lambda: knock(1500, 0.03, 0.25, 0.2, 2)),
    ("BALL_CUSHION", lambda: knock(180, 0.05, 0.5, 0.25, 3)),
    ("DROP_INTO_POCKET_1", lambda: knock(420, 0.06, 0.4, 0.3, 4)),
    ("DROP_INTO_POCKET_2", lambda: repeat(knock(380, 0.04, 0.4, 0.12, 5), 3, 0.05, 5)),
    ("HIT_CUE_BALL_1", lambda: knock(900, 0.015, 0.5, 0.12, 6, 0.6)),
    ("HIT_CUE_BALL_2", lambda: knock(1100, 0.02, 0.4, 0.15, 7)),
    ("PLACE_BALL_ON_TABLE", lambda: knock(300, 0.03, 0.6, 0.15, 8, 0.6)),
    ("BALL_GROUP_1", lambda: repeat(knock(1600, 0.02, 0.3, 0.08, 9, 0.5), 3, 0.03, 9)),
    ("BALL_GROUP_2", lambda: repeat(knock(1700, 0.02, 0.3, 0.08, 10, 0.6), 4, 0.03, 10)),
    ("BALL_GROUP_3", lambda: repeat(knock(1500, 0.02, 0.3, 0.08, 11, 0.7), 5, 0.025, 11)),
    ("BALL_GROUP_4", lambda: repeat(knock(1400, 0.02, 0.3, 0.08, 12, 0.8), 6, 0.02, 12)),
    ("SHUFFLE_RACK", lambda: repeat(knock(700, 0.03, 0.7, 0.1, 13, 0.5), 10, 0.06, 13)),
    ("CLOCK_TICKS", lambda: ticks(4, 0.5)),
    ("SHOT_TIMEOUT", lambda: chime([880, 660, 440], 1.0)),
    ("CHAT_MESSAGE", lambda: chime([988, 1319], 0.6)),
    ("FOUL_NOTIFY", lambda: chime([523, 415], 0.7)),
    ("CUE_CHALKING", lambda: repeat(knock(2600, 0.01, 0.85, 0.05, 18, 0.4), 5, 0.04, 18)),
]


def wave_bytes(samples):
    data = b"".join(struct.pack("<h", max(-32767, min(32767, int(s * 32767)))) for s in samples)
    header = struct.pack("<4sI4s4sIHHIIHH4sI", b"RIFF", 36 + len(data), b"WAVE", b"fmt ", 16,
                         1, 1, RATE, RATE * 2, 2, 16, b"data", len(data))
    assert len(header) == 44
    return header + data


def main(out_dir, stamp):
    os.makedirs(out_dir, exist_ok=True)
    for name, make in SOUNDS:
        with open(os.path.join(out_dir, name + ".wav"), "wb") as fh:
            fh.write(wave_bytes(make()))
    with open(stamp, "w") as fh:
        fh.write("sounds\n")


if __name__ == "__main__":
    main(*sys.argv[1:3])
