#!/usr/bin/env bash
# Checks from outside, with `wine reg query`, that a program's GameProperty writes
# every setting under the real settings key with the stored names, and that it
# ignores values of the wrong type or size there. Only values that no client reads
# are changed, and they are put back, so later tests see the usual settings.
#   settings_registry_test.sh PATH/settings_probe.exe
set -euo pipefail
# A command that stops the script names itself (a `wine` process can die at exit on
# Wine's Unix side, which set -e alone would leave unexplained).
trap 'echo "FAIL: line $LINENO: \"$BASH_COMMAND\" exited with $?" >&2' ERR
probe=${1:?settings_probe.exe}
eval "$("$LUDO_TOOLS/wine/harness" env)"
key='HKLM\Software\Korvane\Ludomira\Settings'
failures=0

fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
reg_set() { wine reg add "$key" /v "$1" /t "$2" /d "$3" /f >/dev/null; }

# Name and value of every setting as the program writes it; IsFullSceen keeps the
# harness's windowed 0, every other setting its default.
expected="IsFullSceen 0x0
IsSounds 0x1
IsChatPane 0x1
CueSpeed 0xf
CtrlScheme 0x1
CtrlSpeed 0x0
Screen3DRes 0x0
Is3DAntialias 0x0
IsShowPanes 0x1
CamAfterShot 0x2
IsShowHotKeys 0x1
IsLowGraphics 0x0
CounterGames 0x0
CamFreeModeType 0x1
CamAimModeType 0x0
ChatLocked 0x0
ChatSndMute 0x0
ChatSmilesOff 0x0
ChatMimimized 0x0
LastGameID 0x0
D3DLowMemory 0x0"

# Other tests' sessions may have changed settings in this prefix (a game counted, a
# low-memory retry): start from the key as a fresh prefix has it.
wine reg delete "$key" /f >/dev/null 2>&1 || true
reg_set IsFullSceen REG_DWORD 0
wine "$probe" save || fail "the probe could not save"
query=$(wine reg query "$key" | tr -d '\r')
while read -r name value; do
  grep -qxE "    $name    REG_DWORD    $value" <<<"$query" || fail "$name is not REG_DWORD $value"
done <<<"$expected"
count=$(grep -c REG_DWORD <<<"$query" || true)
[ "$count" -eq 21 ] || fail "expected 21 values under the key, found $count"

# Values that only the settings themselves keep: a DWORD is taken over, a string or
# a QWORD of the same name leaves the default.
reg_set LastGameID REG_DWORD 1234
reg_set CamAimModeType REG_SZ 5
reg_set CamFreeModeType REG_QWORD 7
printed=$(wine "$probe" print | tr -d '\r')
reg_set LastGameID REG_DWORD 0
reg_set CamAimModeType REG_DWORD 0
reg_set CamFreeModeType REG_DWORD 1
for line in LastGameID=1234 CamAimModeType=0 CamFreeModeType=1 IsFullSceen=0; do
  grep -qx "$line" <<<"$printed" || fail "expected $line, the program read: $(grep "^${line%=*}=" <<<"$printed")"
done

[ "$failures" -eq 0 ] && echo "settings registry: all checks passed"
exit $((failures > 0))
