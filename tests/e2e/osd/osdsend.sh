#!/usr/bin/env bash
# The command sender against the running program: exit codes, and what a
# few commands put on the screen.
set -uo pipefail
eval "$("$WINE_RUN" --env)"
send="$BIN_DIR/OsdSend.exe"
fail() { echo "FAIL: $*" >&2; exit 1; }

# Colour of one screen pixel as RRGGBB.
pixel() { import -window root -crop "1x1+$1+$2" -depth 8 txt:- | grep -o '#[0-9A-Fa-f]\{6\}' | head -1 | tr -d '#' | tr 'A-F' 'a-f'; }
# Waits (up to 5 s) until pixel x y is, or with "!" is not, the colour.
expect_pixel() {
    local want="$3" not="${4:-}" got=""
    for _ in $(seq 1 50); do
        got=$(pixel "$1" "$2")
        if [ -z "$not" ] && [ "$got" = "$want" ]; then return 0; fi
        if [ -n "$not" ] && [ "$got" != "$want" ]; then return 0; fi
        sleep 0.1
    done
    fail "pixel $1,$2 is $got, wanted ${not:+not }$want"
}

err=$("$WINE_RUN" "$send" "Hello" 2>&1 >/dev/null); rc=$?
[ "$rc" = 1 ] || fail "no display running: exit $rc"
grep -q "not running" <<<"$err" || fail "no clear message: $err"
"$WINE_RUN" "$send" --level ten x >/dev/null 2>&1; rc=$?
[ "$rc" = 2 ] || fail "bad level: exit $rc"
err=$("$WINE_RUN" "$send" --picture Sepia 2>&1 >/dev/null); rc=$?
[ "$rc" = 2 ] || fail "unknown picture: exit $rc"
grep -q "unknown picture 'Sepia'" <<<"$err" || fail "no clear message for an unknown picture: $err"
usage=$("$WINE_RUN" "$send" --help); rc=$?
[ "$rc" = 0 ] && grep -q "Usage: OsdSend" <<<"$usage" || fail "--help: exit $rc"

"$WINE_RUN" "$BIN_DIR/OSD.exe" &
osd_pid=$!
trap 'kill $osd_pid 2>/dev/null' EXIT
started=0
for _ in $(seq 1 100); do
    "$WINE_RUN" "$send" "" >/dev/null 2>&1 && { started=1; break; }
    sleep 0.1
done
[ "$started" = 1 ] || fail "the display did not start"

# Level 5: five red segments; the sixth (x 186) is not lit.
"$WINE_RUN" "$send" Hello --level 5 --color FF0000 --timeout 0 || fail "send text"
expect_pixel 35 660 ff0000
expect_pixel 159 660 ff0000
[ "$(pixel 190 660)" != ff0000 ] || fail "a sixth segment is lit"

# A level past the bar is sent (exit 0) with a warning, and shows 32.
err=$("$WINE_RUN" "$send" Full --level 40 --color FF0000 --timeout 0 2>&1 >/dev/null); rc=$?
[ "$rc" = 0 ] || fail "level 40: exit $rc"
grep -q "warning: level 40 is outside 0..32 and shows as 32" <<<"$err" || fail "no warning for level 40: $err"
expect_pixel 996 660 ff0000

# A picture replaces text and bar; the colour ramp runs warm to cold.
"$WINE_RUN" "$send" --picture "Color Temperature" --level 16 --timeout 0 || fail "send picture"
expect_pixel 35 660 ff0000 not
left=$(pixel 40 530); right=$(pixel 980 530)
[ $((16#${left:0:2})) -gt $((16#${left:4:2})) ] || fail "left end not warm: $left"
[ $((16#${right:4:2})) -gt $((16#${right:0:2})) ] || fail "right end not cold: $right"

"$WINE_RUN" "$send" --quit || fail "send quit"
wait "$osd_pid"; rc=$?
trap - EXIT
[ "$rc" = 0 ] || fail "the display exited with $rc after quit"
echo "PASS"
