#!/usr/bin/env bash
# Start-up benchmark: milliseconds from process start to the first presented frame of the
# render system (render_probe, libraries already built) next to the same figure for a
# minimal Direct3D 9 program that opens a window and clears it -- the floor on this
# machine -- and their ratio. Prints only; timings are never asserted.
#   startup_benchmark.sh PATH/render_probe.exe PATH/d3d9_clear_floor.exe FIXTURE_DIR [RUNS]
set -euo pipefail
probe=${1:?render_probe.exe}
floor=${2:?d3d9_clear_floor.exe}
fixture=${3:?fixture folder}
runs=${4:-3}
eval "$("$LUDO_TOOLS/wine/harness" env)"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$fixture/BuilderData" "$work/"
cd "$work"
wine "$probe" 0.05 >/dev/null  # builds the libraries once, outside the timing

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
time_of() { for _ in $(seq 1 "$runs"); do wine "$@" | awk '/first_frame_ms/ {print $2}'; done | median; }
engine_ms=$(time_of "$probe" 0.05)
floor_ms=$(time_of "$floor")
echo "first frame: render system ${engine_ms} ms, minimal Direct3D 9 program ${floor_ms} ms"
awk -v e="$engine_ms" -v f="$floor_ms" 'BEGIN { printf "ratio %.2f\n", e / f }'
