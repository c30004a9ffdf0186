#!/usr/bin/env bash
# Holds the room views of this tree to those of an earlier revision, pixel for pixel: builds
# engine_room_views_test at REV in a detached worktree of its own (kept under
# build/room_views_against/, so a second run only builds what changed; remove it with
# `git worktree remove`), runs it there and in this tree's Windows build, and compares the
# two artifacts folders with compare_room_views.py. Exits 1 when a view differs.
#   room_views_against.sh REV [BUILD_WINDOWS_DIR]     (default build/windows)
set -euo pipefail

main() {
  local rev=${1:?revision to compare with}
  root=$(git -C "$(dirname "$0")" rev-parse --show-toplevel)
  local build=${2:-$root/build/windows}
  local other="$root/build/room_views_against/$(git -C "$root" rev-parse --short "$rev")"
  [ -d "$other" ] || git -C "$root" worktree add --detach "$other" "$rev" >/dev/null
  run_views "$other" "$other/build/windows"
  run_views "$root" "$build"
  /usr/bin/python3 "$root/engine/room/compare_room_views.py" "$other/build/windows/artifacts" \
    "$build/artifacts"
}

# Configures the tree's Windows build where it has none, builds the test and runs it afresh.
run_views() {
  local tree=$1 build=$2
  [ -f "$build/CMakeCache.txt" ] ||
    cmake -S "$tree" -B "$build" -G Ninja \
      -DCMAKE_TOOLCHAIN_FILE="$tree/cmake/toolchain-mingw64.cmake" >/dev/null
  cmake --build "$build" -j "${LUDO_JOBS:-3}" --target engine_room_views_test >/dev/null
  rm -f "$build"/artifacts/room_view_*.png
  (cd "$build" && ctest -R '^engine_room_views_test$' --output-on-failure >/dev/null) ||
    { echo "room_views_against: engine_room_views_test failed in $build" >&2; return 1; }
}

main "$@"
