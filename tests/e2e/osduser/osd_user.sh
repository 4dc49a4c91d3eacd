#!/usr/bin/env bash
# The on-screen display as the user sees it: OSD.exe started from the build's
# program folder, commands from the command sender, and the screen checked in
# screenshots (kept in $BUILD_DIR/e2e-shots): a text with a level bar, then a
# picture whose slider follows the level, each gone after its time-out.
set -u
source "$SOURCE_DIR/tests/e2e/lib/user.sh"
E2E_NAME="OSD as the user sees it"
SHOT="$BUILD_DIR/e2e-shots/osd-failed.png"
shots="$BUILD_DIR/e2e-shots"
mkdir -p "$shots"
send() { "$WINE_RUN" "$BIN_DIR/OsdSend.exe" "$@" >/dev/null 2>&1; }
osd=""
user_cleanup() { [ -n "$osd" ] && { send --quit || kill "$osd"; wait "$osd"; } 2>/dev/null; }
read -r cx cy < <(xdotool getdisplaygeometry)

"$WINE_RUN" "$BIN_DIR/OSD.exe" >/dev/null 2>&1 &
osd=$!
# An empty text hides nothing and shows nothing; it only tells that the
# program answers.
wait_until send "" || fail "the on-screen display did not start"

# Colour of pixel $2 $3 of screenshot $1 as rrggbb.
at() { convert "$1" -crop "1x1+$2+$3" -depth 8 txt:- | grep -o '#[0-9A-Fa-f]\{6\}' | head -1 | tr -d '#' | tr 'A-F' 'a-f'; }
# Bounding box "left top right bottom" (right and bottom exclusive) of the
# pixels of screenshot $1 within the area $2 (WxH+X+Y) that are the colour
# $3 (rrggbb), or with $3 "any" that are not black; empty when there are none.
bbox() {
    local keep=(-fill black +opaque "#$3" -fill white -opaque "#$3")
    [ "$3" = any ] && keep=(-threshold 1%)
    convert "$1" -crop "$2" "${keep[@]}" -format '%@' info: 2>/dev/null |
        awk -F'[x+]' -v ox="${2#*+}" '{ split(ox, o, "+"); if ($1 > 0 && $1 < 1e6) print o[1] + $3, o[2] + $4, o[1] + $3 + $1, o[2] + $4 + $2 }'
}
ms() { date +%s%3N; }
now="$work/now.png"
# True once the whole screen has no pixel of colour $1 (or "any").
screen_clear() {
    shot "$now"
    [ -z "$(bbox "$now" "${cx}x${cy}+0+0" "$1")" ]
}

# 1. A green text with twelve segments of the bar, for six seconds.
t0=$(ms)
send Volume --level 12 --color 00FF00 --timeout 6000 || fail "send the text"
text_shot="$shots/osd-text-level.png"
# The right half of the lower half of the screen: the text, not the bar.
text_area="$((cx / 2))x$((cy / 2))+$((cx / 2))+$((cy / 2))"
# The bar lies along the bottom: segment i starts at cx/33 + i*cx/33, is
# cx/25 - cx/33 wide and fills the band from 5*cy/6, cy/12 high.
lit() { [ "$(at "$1" $((cx / 33 + $2 * cx / 33 + (cx / 25 - cx / 33) / 2)) $((5 * cy / 6 + cy / 24)))" = 00ff00 ]; }
shown() { shot "$text_shot" && lit "$text_shot" 11 && [ -n "$(bbox "$text_shot" "$text_area" 00ff00)" ]; }
wait_until shown || fail "no text and bar of twelve segments"
segments=""
for i in $(seq 0 31); do
    lit "$text_shot" "$i" && segments="$segments$i "
done
[ "$segments" = "0 1 2 3 4 5 6 7 8 9 10 11 " ] || fail "lit segments: $segments"
read -r l t r b < <(bbox "$text_shot" "$((cx / 2))x$((cy / 2))+0+$((cy / 2))" 00ff00)
[ "$l $t $r $b" = "$((cx / 33)) $((5 * cy / 6)) $((11 * cx / 33 + cx / 25)) $((5 * cy / 6 + cy / 12))" ] ||
    fail "the bar covers $l,$t to $r,$b"
# The text ends near the right edge of the screen, in the band that starts
# at 4/5 of its height and is one font height (48) tall.
read -r l t r b < <(bbox "$text_shot" "$text_area" 00ff00)
[ "$t" -ge $((4 * cy / 5)) ] && [ "$b" -le $((4 * cy / 5 + 48)) ] || fail "the text lies from y $t to $b"
[ "$r" -le $((cx - cx / 25 + cx / 33)) ] && [ "$r" -ge $((cx - cx / 25 + cx / 33 - 16)) ] ||
    fail "the text ends at x $r"
[ $((r - l)) -ge 100 ] || fail "the text is only $((r - l)) pixels wide"
wait_until screen_clear 00ff00 || fail "the text and bar stayed after their time-out"
[ $(($(ms) - t0)) -ge 6000 ] || fail "the text and bar went after $(($(ms) - t0)) ms, before their time-out"

# 1b. Three long lines show as letters, not as a box of their colour: inside
# the box around the green pixels, most pixels are not green.
line="The quick brown fox jumps over the lazy"
send "$line
$line
$line" --color 00FF00 --height 40 --timeout 0 || fail "send the three lines"
long_shot="$shots/osd-three-lines.png"
# Above the bar, from the middle of the screen.
long_area="${cx}x$((5 * cy / 6 - cy / 2))+0+$((cy / 2))"
# Shown once the green reaches over three lines.
long_shown() {
    shot "$long_shot" && read -r l t r b < <(bbox "$long_shot" "$long_area" 00ff00) && [ $((b - t)) -ge 80 ]
}
wait_until long_shown || fail "the three lines did not show: $(bbox "$long_shot" "$long_area" 00ff00)"
green=$(convert "$long_shot" -crop "$((r - l))x$((b - t))+$l+$t" -fill black +opaque "#00ff00" -fill white \
    -opaque "#00ff00" -format '%[fx:int(mean*100)]' info:)
[ "$green" -lt 50 ] || fail "the three lines fill $green% of their box with their colour"

# 2. The gamma picture with its slider at 8 until the next command; then at
# 24 for six seconds: the picture stays, the slider moves.
marker() { bbox "$1" "${cx}x40+0+$((2 * cy / 3 + cy / 15 + 1))" any; }
# The marker hangs below the picture, its tip under position p's place.
marker_at() {
    local l t r b
    shot "$2" || return 1
    read -r l t r b < <(marker "$2") || return 1
    local want=$((($1 + 1) * cx / 33 - 1))
    [ $(((l + r) / 2 - want)) -ge -3 ] && [ $(((l + r) / 2 - want)) -le 3 ] && [ "$b" = $((2 * cy / 3 + cy / 15 + 28)) ]
}
send --picture "Gamma Curve" --level 8 --timeout 0 || fail "send the picture"
wait_until marker_at 8 "$shots/osd-picture-8.png" || fail "no slider at 8: $(marker "$shots/osd-picture-8.png")"
pic="$shots/osd-picture-8.png"
read -r l t r b < <(bbox "$pic" "${cx}x$((cy / 15 + 20))+0+$((2 * cy / 3 - 10))" any)
[ "$l $t $r" = "$((cx / 33)) $((2 * cy / 3)) $((cx / 33 + 16 * cx / 17))" ] || fail "the picture covers $l,$t to $r,$b"
# The gamma ramp: grey, dark on the left and light on the right.
dark=$(at "$pic" $((cx / 10)) $((2 * cy / 3 + 6))) light=$(at "$pic" $((cx * 9 / 10)) $((2 * cy / 3 + cy / 15 - 12)))
[ "${dark:0:2}" = "${dark:2:2}" ] && [ "${light:0:2}" = "${light:4:2}" ] || fail "not grey: $dark, $light"
[ $((16#${dark:0:2})) -lt $((16#${light:0:2})) ] || fail "the ramp does not rise: $dark, $light"

t0=$(ms)
send --picture "Gamma Curve" --level 24 --timeout 6000 || fail "send the slider"
wait_until marker_at 24 "$shots/osd-picture-24.png" || fail "the slider is not at 24: $(marker "$shots/osd-picture-24.png")"
[ "$(at "$shots/osd-picture-24.png" $((cx / 10)) $((2 * cy / 3 + 6)))" = "$dark" ] || fail "the picture changed"
wait_until screen_clear any || fail "the picture stayed after its time-out"
[ $(($(ms) - t0)) -ge 6000 ] || fail "the picture went after $(($(ms) - t0)) ms, before its time-out"
echo "$E2E_NAME: 1 passed, 0 failed"
