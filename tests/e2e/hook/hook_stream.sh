#!/usr/bin/env bash
# Real key events from the X server, through Tapline.dll, to a Wine window:
# checks the WM_HOOK_KEY stream, that keys still reach the window, and that
# removehook ends delivery.
set -u
eval "$("$WINE_RUN" --env)"
work=$(mktemp -d)
log="$work/probe.log"
trap 'kill "$probe" 2>/dev/null; rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $*" >&2
    echo "--- probe log ---" >&2
    cat "$log" >&2 2>/dev/null
    exit 1
}

# Waits until the log has a line matching the pattern (30 s at most).
wait_for_line() {
    for _ in $(seq 1 300); do
        grep -qx "$1" "$log" 2>/dev/null && return 0
        kill -0 "$probe" 2>/dev/null || fail "probe ended while waiting for '$1'"
        sleep 0.1
    done
    fail "no line '$1'"
}

"$WINE_RUN" "$BUILD_DIR/tests/hook_probe.exe" "$STRIXON_BIN" "Z:${log//\//\\}" &
probe=$!
wait_for_line ready

# Polled rather than "search --sync", which gives up on the X error that a
# window of a parallel test vanishing mid-search raises.
wid=""
for _ in $(seq 1 300); do
    wid=$(xdotool search --onlyvisible --name '^TaplineProbe$' 2>/dev/null | head -n 1)
    [ -n "$wid" ] && break
    sleep 0.1
done
[ -n "$wid" ] || fail "probe window not found"
# Wine only hears the keyboard while one of its windows has the X focus.
xdotool windowactivate --sync "$wid" 2>/dev/null || true
xdotool windowfocus --sync "$wid" || fail "cannot focus the probe window"

# Shift held around A, released last, as a user types a capital.
xdotool keydown Shift_L keydown a keyup a keyup Shift_L
xdotool key --delay 60 KP_Enter Return Super_L Alt_L F9
wait_for_line removed
xdotool key --delay 60 b Escape
wait "$probe" || fail "probe exited with $?"
probe=""

hooked=$(grep '^H ' "$log" | cut -c3-)
expected="A0 00
41 00
41 80
A0 80
0D 01
0D 81
0D 00
0D 80
5B 01
5B 81
A4 00
A4 80
78 00
78 80"
[ "$hooked" = "$expected" ] || fail "hook stream differs:
$(diff <(echo "$expected") <(echo "$hooked"))"
# The keys passed on to the window, including the one typed after removehook,
# which the hook no longer reported.
grep -qx 'K 41' "$log" || fail "A did not reach the window"
grep -qx 'K 42' "$log" || fail "B did not reach the window"
sed -n '/^removed$/,$p' "$log" | grep -q '^H ' && fail "events after removehook"
echo "hook stream: 1 passed, 0 failed"
