#!/usr/bin/env bash
# Runs the palette-display case of the program test on an 8-bit X screen of
# its own, with a Wine prefix of its own (a prefix's desktop belongs to one
# display). The prefix is kept under the build folder and reused.
set -euo pipefail

state="$BUILD_DIR/wine/depth8"
mkdir -p "$state"
export WINEPREFIX="$state/prefix" WINEARCH=win32 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree=;mshtml="

xvfb_pid=""
cleanup() {
    wineserver -k 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
}
trap cleanup EXIT

for n in $(seq 200 299); do
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
    Xvfb ":$n" -screen 0 1024x768x8 -nolisten tcp -ac >/dev/null 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 1 100); do
        [ -e "/tmp/.X11-unix/X$n" ] && break
        kill -0 "$xvfb_pid" 2>/dev/null || break
        sleep 0.05
    done
    if [ -e "/tmp/.X11-unix/X$n" ]; then
        export DISPLAY=":$n"
        break
    fi
    xvfb_pid=""
done
[ -n "${DISPLAY:-}" ] && [ -n "$xvfb_pid" ] || { echo "no 8-bit X screen could be started" >&2; exit 1; }

(
    flock 9
    if [ ! -f "$WINEPREFIX/.strixon-ready" ]; then
        rm -rf "$WINEPREFIX"
        wineboot -i >/dev/null 2>&1
        wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1
        wineserver -w
        touch "$WINEPREFIX/.strixon-ready"
    fi
) 9>"$state/prefix.lock"

out="$state/out.txt"
# Wine's helper processes inherit the output; write to a file, not a pipe.
rc=0
wine "$BUILD_DIR/tests/e2e_osd_program.exe" --gtest_also_run_disabled_tests \
    --gtest_filter='*PaletteDisplay*' >"$out" 2>&1 || rc=$?
cat "$out"
[ "$rc" -eq 0 ] || exit "$rc"
grep -q '\[  PASSED  \] 1 test' "$out" || { echo "the palette-display test did not run" >&2; exit 1; }
