#!/usr/bin/python3
"""Two clients started at the same moment in one folder without "sounds.dat": each may
find the library missing and build it, but neither may copy the template over the other's
library or read a half-written one. Twenty times, two sound probes (the client's sound
start-up) wait for each other and start together; both must run with all 18 sounds, and the
folder must hold one complete library (18 resources, each the size of its wave file, as an
independent lister reads them) and no half-made file."""
import os
import shutil

from sound_probe_run import finish_probe, library_sizes, probe_folder, read_text, start_probe, \
    wave_sizes
from lobby_run import check, done

RUNS = 20


def register_sound_devices():
    """A new Wine prefix registers its sound devices when a program first opens one; two
    programs doing that at once can leave one of them without a device (seen once in a
    fresh clone's run, 1 in 4 in new prefixes), a race of Wine's and not the one this test
    is about. One probe alone opens the device first."""
    folder = probe_folder("sound_race_first_")
    code, report = finish_probe(start_probe(folder, [], "trace.txt")[0])
    check(code == 0 and report.get("available") == 1,
          f"a probe alone: exit code {code}, {report}, trace: {read_text(os.path.join(folder, 'trace.txt'))}")
    shutil.rmtree(folder, ignore_errors=True)


def main():
    expected = wave_sizes()
    register_sound_devices()
    both_built = 0
    for run in range(RUNS):
        folder = probe_folder("sound_race_")
        meeting = f"ludo_sound_race_{os.getpid()}_{run}"
        probes = [start_probe(folder, ["--meet", meeting], f"trace_{n}.txt") for n in (0, 1)]
        for n, (process, trace) in enumerate(probes):
            code, report = finish_probe(process)
            check(code == 0 and report.get("sounds") == 18 and report.get("available") == 1,
                  f"run {run} client {n}: exit code {code}, {report}, trace: {read_text(trace)}")
        sizes = library_sizes(folder)
        check(sizes == expected, f"run {run}: one complete library: {sizes}")
        leftovers = sorted(set(os.listdir(folder)) - {"BuilderData", "sounds.dat", "trace_0.txt", "trace_1.txt"})
        check(leftovers == [], f"run {run}: nothing half-made left: {leftovers}")
        both_built += all(" built: " in read_text(trace) for _, trace in probes)
        shutil.rmtree(folder, ignore_errors=True)
    print(f"{both_built} of {RUNS} runs had both clients build the library")
    done()


if __name__ == "__main__":
    main()
