#!/usr/bin/env bash
# The render window seen from outside, as a player sees it: a first start in a folder
# with only "BuilderData/" opens "Ludomira Billiards", draws the test mesh on the clear
# colour (screenshot kept as render_window_shot.png in this test's build folder) and
# builds both libraries, whose entry names -- read by an independent PE reader -- are the
# upper-cased source paths; a second start without the source reads the library.
#   render_window_test.sh PATH/render_probe.exe FIXTURE_DIR LISTER SHOT_OUT
set -euo pipefail
probe=${1:?render_probe.exe}
fixture=${2:?fixture folder}
lister=${3:?list_library_resources.py}
shot_out=${4:?screenshot path}
eval "$("$LUDO_TOOLS/wine/harness" env)"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$fixture/BuilderData" "$work/"
cd "$work"

# The probe runs until this test has its shot and creates stop.txt (120 s is only a guard).
# Shots of its window are taken from the first frame on until one shows the clear colour:
# on a loaded machine the first presents reach the display late.
wine "$probe" 120 stop.txt >first.txt &
pid=$!
window=
for _ in $(seq 1 1200); do
  [ -n "$window" ] || window=$(xdotool search --name '^Ludomira Billiards$' 2>/dev/null | head -1) || true
  [ -n "$window" ] && grep -q first_frame_ms first.txt 2>/dev/null && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
grep -q first_frame_ms first.txt || { echo "FAIL: no frame was presented on the first start"; exit 1; }
xdotool windowraise "$window" 2>/dev/null || true
# Only the probe's window counts: other tests may show windows of their own.
eval "$(xdotool getwindowgeometry --shell "$window")"
while kill -0 "$pid" 2>/dev/null; do
  "$LUDO_TOOLS/wine/harness" shot "$LUDO_WINE_STATE" "$work/shot.png"
  /usr/bin/python3 -c "import sys; from PIL import Image
image = Image.open(sys.argv[1]).convert('RGB').crop((int(sys.argv[2]), int(sys.argv[3]),
    int(sys.argv[2]) + int(sys.argv[4]), int(sys.argv[3]) + int(sys.argv[5])))
image.save(sys.argv[1])
sys.exit(0 if (0x5F, 0x55, 0x4B) in [c for _, c in image.getcolors(1 << 24)] else 1)" \
    "$work/shot.png" "$X" "$Y" "$WIDTH" "$HEIGHT" && break
  sleep 0.2
done
touch stop.txt
wait "$pid" || { echo "FAIL: first start exited with $?"; exit 1; }
cp "$work/shot.png" "$shot_out"

/usr/bin/python3 - "$work/shot.png" <<'PY'
import sys
from PIL import Image
image = Image.open(sys.argv[1]).convert("RGB")
width, height = image.size
pixels = image.load()
clear = [(x, y) for y in range(0, height, 4) for x in range(0, width, 4)
         if pixels[x, y] == (0x5F, 0x55, 0x4B)]
if len(clear) < 20_000 // 2:
    sys.exit(f"FAIL: only {len(clear)} sampled pixels show the clear colour")
# The window is the box of the clear colour; the unlit cube darkens its middle.
left, right = min(x for x, _ in clear), max(x for x, _ in clear)
top, bottom = min(y for _, y in clear), max(y for _, y in clear)
middle = pixels[(left + right) // 2, (top + bottom) // 2]
print(f"window {right - left + 4}x{bottom - top + 4}, middle {middle}")
if max(middle) > 16:
    sys.exit("FAIL: the test mesh is not drawn in the middle of the window")
PY

names=$(/usr/bin/python3 "$lister" resources.dat)
[ "$names" = "BUILDERDATA/MESHES/TEST_CUBE.X" ] || { echo "FAIL: resources.dat holds: $names"; exit 1; }
[ -f resources2.dat ] || { echo "FAIL: no game library"; exit 1; }
[ -z "$(/usr/bin/python3 "$lister" resources2.dat)" ] || { echo "FAIL: game library not empty"; exit 1; }

rm BuilderData/Meshes/test_cube.x
wine "$probe" 0.2 >second.txt || { echo "FAIL: second start exited with $?"; exit 1; }
grep -q first_frame_ms second.txt || { echo "FAIL: no frame on the second start"; exit 1; }
echo "ok"
