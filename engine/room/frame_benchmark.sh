#!/usr/bin/env bash
# Frame-time benchmark: the pub hall of an offline Tabulon session against the minimal
# Direct3D 9 program under the same conditions -- the same client area, the device made
# on every core and the main thread pinned after it -- in two forms: clear only, and one
# textured quad over the whole window. For each client area (256x192, 640x480, 1024x768)
# the three run back to back RUNS times; the figures are medians, the ratios are taken
# within one run, and the load average is printed beside them, since the machine may be
# shared. The hall's mean is of frames 101 to 700 (read from the session trace), the
# minimal program's of its frames 101 to 700 (LUDO_BENCH_FRAMES=300 ends both at 300 on a
# busy machine). At 1024x768 it also prints where the hall's frames went and the peak
# memory of both. Prints only; timings are never asserted.
#   frame_benchmark.sh BUILD_WINDOWS_DIR [RUNS] [SIZES...]
set -euo pipefail

FRAMES=${LUDO_BENCH_FRAMES:-700}

main() {
  build=$(cd "${1:?build/windows}" && pwd)
  local runs=${2:-3}
  shift $(($# < 2 ? $# : 2))
  local sizes=("$@")
  [ ${#sizes[@]} -eq 0 ] && sizes=(256x192 640x480 1024x768)
  harness=$(cd "$(dirname "$0")/../../tools/wine" && pwd)/harness
  state="$build/wine-env-bench"
  "$harness" start "$state" >/dev/null
  eval "$("$harness" env "$state")"
  # Low-memory mode, left by an earlier failed start, would measure another room.
  wine reg add 'HKLM\Software\Korvane\Ludomira\Settings' /v D3DLowMemory /t REG_DWORD /d 0 /f \
    >/dev/null 2>&1
  client_dir="$build/tabulon/app"
  [ -d "$client_dir/BuilderData" ] || cp -r "$build/BuilderData" "$client_dir/"
  floor="$build/engine/render/d3d9_clear_floor.exe"
  work=$(mktemp -d)
  trap 'wine taskkill /f /im Tabulon.exe >/dev/null 2>&1 || true; "$harness" stop "$state"; rm -rf "$work"' EXIT

  echo "frame time in ms, median of $runs runs (ratios within each run)"
  for size in "${sizes[@]}"; do
    measure_size "$size" "$runs"
  done
  echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
}

# Runs the hall, the clear and the quad back to back RUNS times at one client area.
measure_size() {
  local size=$1 runs=$2 run
  : >"$work/rows"
  for run in $(seq 1 "$runs"); do
    local load room clear quad
    load=$(cut -d' ' -f1 /proc/loadavg)
    room=$(run_room "$size" "$work/trace_${size}_$run.txt")
    clear=$(wine "$floor" "$FRAMES" --size "$size" | tee "$work/clear_$size" | awk '/mean_frame_ms/ {print $2}')
    quad=$(wine "$floor" "$FRAMES" --size "$size" --quad | tee "$work/quad_$size" | awk '/mean_frame_ms/ {print $2}')
    echo "$room $clear $quad $load" >>"$work/rows"
  done
  awk -v size="$size" '
    { room[NR] = $1; clear[NR] = $2; quad[NR] = $3; rc[NR] = $1 / $2; rq[NR] = $1 / $3; load[NR] = $4 }
    function median(a, n,   i, j, t) { for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (a[j] < a[i]) { t = a[i]; a[i] = a[j]; a[j] = t }; return a[int((n + 1) / 2)] }
    END { n = NR; printf "%-9s hall %7.2f  clear only %6.2f  textured quad %6.2f  hall/clear %5.2f  hall/quad %5.2f  (load %s",
            size, median(room, n), median(clear, n), median(quad, n), median(rc, n), median(rq, n), load[1]
          for (i = 2; i <= n; i++) printf " %s", load[i]; print ")" }' "$work/rows"
  [ "$size" = 1024x768 ] && report_breakdown "$work/trace_${size}_$runs.txt"
  return 0
}

# Starts an offline session at the client area, waits for its frames in the trace and
# prints the mean of frames 101 to FRAMES.
run_room() {
  local size=$1 trace=$2
  LUDO_CLIENT_SIZE=$size LUDO_TRACE=$(winepath -w "$trace") wine "$build/tools/lobby/lobby.exe" \
    --client "$(winepath -w "$client_dir/Tabulon.exe")" --mode 0 --deadline-ms 900000 \
    >/dev/null 2>&1 &
  local lobby=$!
  for _ in $(seq 1 9000); do
    [ -f "$trace" ] && [ "$(grep -c ' frame$' "$trace")" -gt "$FRAMES" ] && break
    sleep 0.1
  done
  wine taskkill /f /im Tabulon.exe >/dev/null 2>&1 || true
  wait "$lobby" || true
  # Frames of an inactive window wait 20 ms each, and a back buffer of another size or with
  # multisampling draws other pixels: either makes the run measure something else, so it is
  # said.
  grep -q ' active 0$' "$trace" && echo "  $size: the window was inactive during the run" >&2
  grep -q " back buffer $size multisample 0$" "$trace" || echo "  $size: the back buffer is not $size without multisampling" >&2
  awk -v last="$FRAMES" '$3 == "frame" { n++; if (n == 101) t0 = $1; if (n == last + 1) { printf "%.3f", ($1 - t0) / (last - 100) / 1000; exit } }' "$trace"
}

# Where the hall's frames went: the "drawn" line of each frame carries its update and
# scene-walk times and call counts; from it to the next "frame" line is Present's share.
report_breakdown() {
  local trace=$1
  awk -v last="$FRAMES" '$3 == "frame" { if (d) { present += $1 - td; d = 0 } }
     $3 == "drawn" && $2 > 100 && $2 <= last { n++; up += $4; walk += $5; for (i = 6; i <= 10; i++) c[i] += $i; td = $1; d = 1 }
     END { if (!n) exit; printf "  hall per frame: update %.3f ms, scene walk %.3f ms, present and messages %.3f ms\n", up / n / 1000, walk / n / 1000, present / n / 1000
           printf "  hall calls per frame: techniques %.0f, passes %.0f, textures %.0f, states %.0f, draws %.0f\n", c[6] / n, c[7] / n, c[8] / n, c[9] / n, c[10] / n }' "$trace"
  local hall_kb clear_kb quad_kb
  hall_kb=$(awk '$3 == "memory" { kb = $4 } END { print kb }' "$trace")
  clear_kb=$(awk '/peak_memory_kb/ {print $2}' "$work/clear_1024x768")
  quad_kb=$(awk '/peak_memory_kb/ {print $2}' "$work/quad_1024x768")
  awk -v h="$hall_kb" -v c="$clear_kb" -v q="$quad_kb" 'BEGIN {
    printf "  peak memory (last run, at the last memory line): hall %.0f MB, clear only %.0f MB, textured quad %.0f MB, hall/quad %.2f\n",
      h / 1024, c / 1024, q / 1024, h / q }'
}

main "$@"
