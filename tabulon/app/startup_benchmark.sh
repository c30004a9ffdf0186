#!/usr/bin/env bash
# Start-up benchmark: milliseconds from process start to the first presented frame of
# Tabulon itself (an offline session started by the substitute lobby, read from the
# session trace's "first frame" line) against the minimal Direct3D 9 program, which opens
# a window of the same client area and clears it. First the client's first start in a
# folder that holds only the program and "BuilderData/" (it builds the libraries), then
# RUNS second starts, each followed at once by the minimal program; the figures are
# medians, the ratio is taken within each run, and the load average is printed beside
# them. The last second start's trace shows where its time went. Prints only; timings
# are never asserted.
#   startup_benchmark.sh BUILD_WINDOWS_DIR [RUNS]
set -euo pipefail

main() {
  build=$(cd "${1:?build/windows}" && pwd)
  local runs=${2:-5}
  harness=$(cd "$(dirname "$0")/../../tools/wine" && pwd)/harness
  state="$build/wine-env-startup"
  "$harness" start "$state" >/dev/null
  eval "$("$harness" env "$state")"
  wine reg add 'HKLM\Software\Korvane\Ludomira\Settings' /v D3DLowMemory /t REG_DWORD /d 0 /f \
    >/dev/null 2>&1
  floor="$build/engine/render/d3d9_clear_floor.exe"
  work=$(mktemp -d)
  trap 'wine taskkill /f /im Tabulon.exe >/dev/null 2>&1 || true; "$harness" stop "$state"; rm -rf "$work"' EXIT
  cp "$build/tabulon/app/Tabulon.exe" "$work/"
  cp -r "$build/BuilderData" "$work/"

  local first_load first
  first_load=$(cut -d' ' -f1 /proc/loadavg)
  first=$(start_client "$work/trace_first.txt")
  : >"$work/rows"
  for run in $(seq 1 "$runs"); do
    local load second minimal
    load=$(cut -d' ' -f1 /proc/loadavg)
    second=$(start_client "$work/trace_$run.txt")
    minimal=$(wine "$floor" | awk '/first_frame_ms/ {print $2}')
    echo "$second $minimal $load" >>"$work/rows"
  done
  echo "first frame in ms from process start (load average $first_load at the first start)"
  awk -v first="$first" '
    { second[NR] = $1; minimal[NR] = $2; ratio[NR] = $1 / $2; load[NR] = $3 }
    function median(a, n,   i, j, t) { for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (a[j] < a[i]) { t = a[i]; a[i] = a[j]; a[j] = t }; return a[int((n + 1) / 2)] }
    END { n = NR; s = median(second, n)
          printf "first start %.0f, second start %.0f, minimal program %.0f: second/minimal %.2f, first - second %.0f ms (%d runs, load",
            first, s, median(minimal, n), median(ratio, n), first - s, n
          for (i = 1; i <= n; i++) printf " %s", load[i]; print ")" }' "$work/rows"
  report_phases "$work/trace_first.txt" "first start"
  report_phases "$work/trace_$runs.txt" "second start"
}

# Starts an offline session, waits for its first frame and prints its time.
start_client() {
  local trace=$1
  LUDO_TRACE=$(winepath -w "$trace") wine "$build/tools/lobby/lobby.exe" \
    --client "$(winepath -w "$work/Tabulon.exe")" --mode 0 --deadline-ms 900000 \
    >/dev/null 2>&1 &
  local lobby=$!
  for _ in $(seq 1 9000); do
    [ -f "$trace" ] && grep -q ' first frame ' "$trace" && break
    sleep 0.1
  done
  wine taskkill /f /im Tabulon.exe >/dev/null 2>&1 || true
  wait "$lobby" || true
  awk '$3 == "first" && $4 == "frame" { print $5; exit }' "$trace"
}

# Trace times count from the trace's opening, the first thing the client does; the
# "first frame" line also carries the time since the process began.
report_phases() {
  awk -v what="$2" '
    $3 == "resources" && $4 == "load" { load = $1 }
    $3 == "resources" && ($4 == "loaded" || $4 == "failed") { loaded = $1 }
    $3 == "library" && $4 == "update" { updates += $7 }
    $3 == "first" && $4 == "frame" { first = $1; since_start = $5 }
    $3 == "resource" && $4 == "pass" && load && !loaded { $1 = $2 = ""; pass = pass "\n   " substr($0, 3) }
    END { printf "  %s: process start to trace %.0f ms, to the resource load %.0f ms, load %.0f ms (library updates %.0f ms), to the first frame %.0f ms\n",
            what, since_start - first / 1000, load / 1000, (loaded - load) / 1000, updates, (first - loaded) / 1000
          printf "  its passes over the resources (ms, count and ms by kind):%s\n", pass }' "$1"
}

main "$@"
