#!/usr/bin/python3
"""What a player hears, captured: the test's own ALSA configuration makes the default device
a file plugin over the null device, so that everything the client's sound mixer sends out
lands in a raw file. A played game sound event (7, the rack shuffle) leaves samples that are
not silence; a client whose setting IsSounds is 0 plays the same event and leaves only
silence, over a stretch longer than the sound. On a machine whose ALSA has no usable
default device the client runs silently, says so in its trace, and ends normally.
Only this test's own processes see these configurations; the setting is put back."""
import os
import shutil

from sound_probe_run import wine_env, finish_probe, probe_folder, read_text, set_sounds_setting, \
    start_probe
from lobby_run import check, done

EVENT = "7"
# Longer than the rack shuffle (about 1.6 s), so a muted client had the time to be heard.
HOLD_MS = "2000"


def alsa_env(folder, name, default_pcm):
    path = os.path.join(folder, name)
    with open(path, "w") as f:
        f.write("</usr/share/alsa/alsa.conf>\n")
        f.write("pcm.!default { %s }\n" % default_pcm)
        f.write("ctl.!default { type hw card 0 }\n")
    return dict(wine_env(), ALSA_CONFIG_PATH=path)


def captured_run(folder, args, trace_name):
    """Runs the probe on the capturing device; its report and the captured bytes."""
    capture = os.path.join(folder, "capture.raw")
    if os.path.exists(capture):
        os.remove(capture)
    env = alsa_env(folder, "alsa_capture.conf",
                   'type file slave.pcm "null" file "%s" format "raw"' % capture)
    code, report = finish_probe(start_probe(folder, args, trace_name, env)[0])
    check(code == 0, f"{args}: exit code {code}")
    if not os.path.exists(capture):
        return report, b""
    with open(capture, "rb") as f:
        return report, f.read()


def main():
    folder = probe_folder("sound_capture_")
    try:
        report, samples = captured_run(folder, ["--event", EVENT, "--hold-ms", "300"], "trace_played.txt")
        check(report.get("available") == 1 and report.get("playing") == 1, f"played: {report}")
        loud = sum(1 for b in samples if b)
        print(f"played: {len(samples)} bytes captured, {loud} not zero")
        check(loud > 0, "a played event leaves sound in the capture")

        set_sounds_setting(0)
        report, samples = captured_run(folder, ["--event", EVENT, "--hold-ms", HOLD_MS], "trace_muted.txt")
        print(f"muted: {len(samples)} bytes captured, {sum(1 for b in samples if b)} not zero")
        check(report.get("available") == 1 and report.get("playing") == 0, f"muted: {report}")
        check(len(samples) > 0, "the muted client's device ran")
        check(not any(samples), "a muted client leaves silence")
    finally:
        set_sounds_setting(1)

    # An ALSA whose default device does not exist: DirectSound cannot be opened.
    process, trace = start_probe(folder, ["--event", EVENT], "trace_nodevice.txt",
                                 alsa_env(folder, "alsa_none.conf", "type hw card 9"))
    code, report = finish_probe(process)
    check(code == 0 and report.get("sounds") == 0 and report.get("playing") == 0,
          f"without a device: exit code {code}, {report}")
    check("sound off: no sound device" in read_text(trace), f"the trace says so: {read_text(trace)}")
    shutil.rmtree(folder, ignore_errors=True)
    done()


if __name__ == "__main__":
    main()
