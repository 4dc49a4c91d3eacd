#!/usr/bin/env bash
# Undo and redo from the keyboard and the buttons, and the close question's
# default answer:
# two keys remapped, both undone, one redone and applied must leave exactly
# that one in config.ini; an edit closed with Enter at the question must be
# saved and posted to the driver host once.
set -u
source "$SOURCE_DIR/tests/e2e/lib/user.sh"
E2E_NAME="undo"
ini="$data/config.ini"
cp "$BIN_DIR/config.ini" "$ini"
start_simulator
start_program

posts() { grep -c '^CFG_CHANGED' "$work/sim.log"; }
# Gives the key at KEYPOS $1 the key $2 through the single-key dialog.
remap() {
    local before dlg
    before=$(windows)
    click_item "$wid" skin_main KEYPOS "$1"
    dlg=$(new_window "$before") || fail "no single-key dialog for KEYPOS $1"
    xdotool key "$2"
    click_item "$dlg" skin_singlekey BUTTONPOS 1
    gone "$dlg" || fail "the single-key dialog stayed open"
    xdotool windowfocus --sync "$wid" 2>/dev/null || true
}
# Key A of the picture (Key5) gets B (47), the Enter key (Key71) Escape (21).
remap 24 b
remap 90 Escape
cp "$ini" "$work/before.ini"
# One step back with the Undo button, one from the keyboard; the Redo button
# makes the last one again. A way that did nothing would leave another key.
click_item "$wid" skin_main BUTTONPOS 50
xdotool key ctrl+z
click_item "$wid" skin_main BUTTONPOS 51
click_item "$wid" skin_main BUTTONPOS 3
wait_until grep -qs '^SUMMARY n=1 ' "$work/sim.log" || fail "Apply posted no change"
got=$(ini_changes "$work/before.ini" "$ini")
[ "$got" = "GROUP0/Key5=47" ] || fail "config.ini changed in '$got' instead of the redone key alone"
[ "$(posts)" = 1 ] || fail "$(posts) changes posted, not 1"

# The close question: Enter is "Apply and close".
remap 90 Escape
before=$(windows)
click_item "$wid" skin_main BUTTONPOS 19
w=$(new_window "$before") || fail "closing with an edit asked nothing"
xdotool windowfocus --sync "$w" 2>/dev/null || true
xdotool key Return
program_ended || fail "Enter at the close question did not close"
[ "$(ini_value "$ini" GROUP0 Key71)" = 21 ] || fail "the edit was not saved by Enter at the question"
[ "$(ini_value "$ini" GROUP0 Key5)" = 47 ] || fail "the applied key was lost"
wait_until grep -qs '^SUMMARY n=2 ' "$work/sim.log" || fail "the close's apply posted no change"
[ "$(posts)" = 2 ] || fail "$(posts) changes posted in all, not 2"

echo "undo: 1 passed, 0 failed"
