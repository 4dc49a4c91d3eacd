#!/usr/bin/env bash
# A remapped key's cap on screen, and the key tester with the real hook: key
# A of the picture (KEYPOS 24, at 153,233, 31 x 31) is given B and applied;
# its cap then carries a plate with B on it, which neither the glow nor the
# cap's own picture has, and with the tester on, a B that arrives lights A.
set -u
source "$SOURCE_DIR/tests/e2e/lib/user.sh"
E2E_NAME="keycaps"
ini="$data/config.ini"
cp "$BIN_DIR/config.ini" "$ini"
start_simulator
start_program

# A point of the plate's face left of the legend, and a point of the cap's
# own left edge, where the tester's frame runs.
plate="157 259" edge="153 248"
plate_colour=480e16 lit_colour=ffcc28
# shellcheck disable=SC2086 # each point splits into its coordinates
before=$(win_pixel "$wid" $plate)
[ "$before" != "$plate_colour" ] || fail "an unremapped cap already shows the plate"

before_windows=$(windows)
click_item "$wid" skin_main KEYPOS 24
dlg=$(new_window "$before_windows") || fail "no single-key dialog"
xdotool key b
click_item "$dlg" skin_singlekey BUTTONPOS 1
gone "$dlg" || fail "the single-key dialog stayed open"
xdotool windowfocus --sync "$wid" 2>/dev/null || true
# shellcheck disable=SC2086
wait_until win_pixel_is "$wid" $plate "$plate_colour" || fail "the remapped cap shows $(win_pixel "$wid" $plate), not its plate"
click_item "$wid" skin_main BUTTONPOS 3
wait_until grep -qs '^SUMMARY n=1 ' "$work/sim.log" || fail "the apply reached no driver host"
[ "$(ini_value "$ini" GROUP0 Key5)" = 47 ] || fail "config.ini holds Key5=$(ini_value "$ini" GROUP0 Key5), not 47"
cp "$ini" "$work/applied.ini"

click_item "$wid" skin_main BUTTONPOS 40
xdotool keydown b
# shellcheck disable=SC2086
wait_until win_pixel_is "$wid" $edge "$lit_colour" || { xdotool keyup b; fail "a B that arrived did not light A"; }
xdotool keyup b
# shellcheck disable=SC2086
unlit() { ! win_pixel_is "$wid" $edge "$lit_colour"; }
wait_until unlit || fail "A stayed lit after the release"
xdotool key Escape
[ -z "$(ini_changes "$work/applied.ini" "$ini")" ] || fail "the tester changed config.ini"
[ "$(grep -c '^CFG_CHANGED' "$work/sim.log")" = 1 ] || fail "the tester told the driver host something"
echo "$E2E_NAME: 1 passed, 0 failed"
