#!/usr/bin/env bash
# Frame-time benchmark: the mean time of 600 frames of the pub hall in an offline Tabulon
# session (read from the session trace, after 100 frames of warm-up) next to the mean of
# 600 frames of a minimal Direct3D 9 program that only clears and presents -- the floor on
# this machine -- and their ratio. Prints only; timings are never asserted.
#   frame_benchmark.sh BUILD_WINDOWS_DIR
set -euo pipefail
build=$(cd "${1:?build/windows}" && pwd)
harness=$(cd "$(dirname "$0")/../../tools/wine" && pwd)/harness
state="$build/wine-env-bench"
"$harness" start "$state" >/dev/null
eval "$("$harness" env "$state")"
# Low-memory mode, left by an earlier failed start, would measure another room.
wine reg add 'HKLM\Software\Korvane\Ludomira\Settings' /v D3DLowMemory /t REG_DWORD /d 0 /f >/dev/null 2>&1
client_dir="$build/tabulon/app"
[ -d "$client_dir/BuilderData" ] || cp -r "$build/BuilderData" "$client_dir/"
work=$(mktemp -d)
trap 'wine taskkill /f /im Tabulon.exe >/dev/null 2>&1 || true; "$harness" stop "$state"; rm -rf "$work"' EXIT
trace="$work/trace.txt"

LUDO_TRACE=$(winepath -w "$trace") wine "$build/tools/lobby/lobby.exe" \
  --client "$(winepath -w "$client_dir/Tabulon.exe")" --mode 0 --deadline-ms 120000 \
  >/dev/null 2>&1 &
lobby=$!
for _ in $(seq 1 1200); do
  [ -f "$trace" ] && [ "$(grep -c ' frame$' "$trace")" -ge 720 ] && break
  sleep 0.1
done
wine taskkill /f /im Tabulon.exe >/dev/null 2>&1 || true
wait "$lobby" || true

room_ms=$(awk '$3 == "frame" { n++; if (n == 100) t0 = $1; if (n == 700) { printf "%.3f", ($1 - t0) / 600000; exit } }' "$trace")
[ -n "$room_ms" ] || { echo "the session ran fewer than 700 frames"; exit 1; }
floor_ms=$(wine "$build/engine/render/d3d9_clear_floor.exe" 700 | awk '/mean_frame_ms/ {print $2}')
echo "mean frame time over 600 frames: pub hall ${room_ms} ms, minimal Direct3D 9 program ${floor_ms} ms"
awk -v r="$room_ms" -v f="$floor_ms" 'BEGIN { printf "ratio %.2f\n", r / f }'
# Where the hall's frames went: the "drawn" line of each frame carries its update and
# scene-walk times and call counts; from it to the next "frame" line is Present's share.
awk '$3 == "frame" { if (d) { present += $1 - td; d = 0 } }
     $3 == "drawn" && $2 > 100 && $2 <= 700 { n++; up += $4; walk += $5; for (i = 6; i <= 10; i++) c[i] += $i; td = $1; d = 1 }
     END { if (!n) exit; printf "per frame: update %.3f ms, scene walk %.3f ms, present and messages %.3f ms\n", up / n / 1000, walk / n / 1000, present / n / 1000
           printf "calls per frame: techniques %.0f, passes %.0f, textures %.0f, states %.0f, draws %.0f\n", c[6] / n, c[7] / n, c[8] / n, c[9] / n, c[10] / n }' "$trace"
