#!/usr/bin/env bash
# The driver-host simulator as scripts drive it: its command line, its log,
# the file it writes, one instance at a time, and --stop.
set -u
fail=0
check() { # description, then a command that must succeed
    local what="$1"; shift
    if "$@"; then echo "ok: $what"; else echo "FAIL: $what"; fail=1; fi
}
SIM="$BIN_DIR/DriveHostSim.exe"
tmp=$(mktemp -d "$BUILD_DIR/e2e-drivehost.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
win="Z:${tmp//\//\\}"
ini() { iconv -f UTF-16LE -t UTF-8 "$tmp/config.ini" | tr -d '\r\357\273\277'; }
# Waits up to 30 s for a line starting with $1 in the log.
wait_log() {
    for _ in $(seq 1 300); do
        grep -q "^$1" "$tmp/sim.log" 2>/dev/null && return 0
        sleep 0.1
    done
    return 1
}

out=$("$WINE_RUN" "$SIM" --help); rc=$?
check "--help exits 0" test $rc -eq 0
check "--help shows the usage" grep -q "^usage: DriveHostSim.exe" <<<"$out"
"$WINE_RUN" "$SIM" --profile >/dev/null 2>&1; rc=$?
check "a missing value is a usage error" test $rc -eq 2
"$WINE_RUN" "$SIM" --stop >/dev/null 2>&1; rc=$?
check "--stop without a running simulator fails" test $rc -eq 1

"$WINE_RUN" "$SIM" --hidden --data "$win" --log "$win\\sim.log" >/dev/null 2>&1 &
bg=$!
check "the simulator gets ready" wait_log "READY hwnd=0x"

"$WINE_RUN" "$SIM" --hidden --data "$win" --log "$win\\second.log" >/dev/null 2>&1; rc=$?
check "a second simulator refuses to start" test $rc -eq 3
check "and says why" grep -q "^REJECTED reason=driver-host-window-exists" "$tmp/second.log"

out=$("$WINE_RUN" "$SIM" --once --data "$win" --profile 2 --lighting LedStage=0,LedColor=255); rc=$?
check "--once exits 0" test $rc -eq 0
check "--once writes Profile" grep -qx "Profile=2" <(ini | sed -n '/^\[Setting\]/,/^\[/p')
check "--once writes the current group's lighting" \
    test "$(ini | sed -n '/^\[GROUP2\]/,/^\[/p' | grep -E '^(LedStage|LedColor)=' | tr '\n' ' ')" = "LedStage=0 LedColor=255 "
check "--once logs the posts" grep -q "^POSTED msg=1238 target=none" <<<"$out"
"$WINE_RUN" "$SIM" --once --data "$win" --lighting Path1=x >/dev/null 2>&1; rc=$?
check "--once refuses other keys" test $rc -eq 1
check "and leaves the file alone" test -z "$(ini | grep '^Path1=')"

"$WINE_RUN" "$SIM" --stop; rc=$?
check "--stop exits 0" test $rc -eq 0
wait "$bg"; rc=$?
check "the simulator exits 0 after --stop" test $rc -eq 0
check "its log ends with STOP" test "$(tail -n 1 "$tmp/sim.log")" = "STOP"

if [ $fail -ne 0 ]; then
    echo "--- simulator log"; cat "$tmp/sim.log" 2>/dev/null
fi
exit $fail
