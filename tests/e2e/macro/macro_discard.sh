#!/usr/bin/env bash
# A re-recording discarded at the held-key question leaves the macro file
# byte for byte and the macro in the editor as it was; the event list then
# takes real keys: a click on a line and Delete remove its pair, and Ctrl+S
# applies from the list.
set -u
source "$SOURCE_DIR/tests/e2e/lib/user.sh"
E2E_NAME="macro discard"
rm -f "$data/Macros/"*.ini
start_simulator
# shellcheck disable=SC2119 # the program starts without arguments
start_program

macro="$data/Macros/E2EKeep.ini"
# The key events of the macro, on one line.
keys() { macro_events "$macro" | grep -v '/FF$' | tr '\n' ' ' | sed 's/ $//'; }

# 1. A macro of B and C, recorded and saved at the stop.
new_macro "$wid" E2EKeep
click_item "$wid" skin_macro BUTTONPOS 1
xdotool key --delay 300 b c
click_item "$wid" skin_macro BUTTONPOS 1
saved() { [ "$(ini_value "$macro" Setting Count)" -ge 4 ] 2>/dev/null; }
wait_until saved || fail "the first recording was not saved"
read -r -a words <<<"$(keys)"
[ ${#words[@]} = 4 ] || fail "four key events expected: $(keys)"
b=${words[0]#*/} c=${words[2]#*/}
cp "$macro" "$work/kept.ini"

# 2. Recorded again with A held at the stop; Cancel discards.
click_item "$wid" skin_macro BUTTONPOS 1
sleep 0.3
xdotool keydown a
sleep 0.3
before=$(windows)
click_item "$wid" skin_macro BUTTONPOS 1
answer_warning "$before" 2
xdotool keyup a
cmp -s "$macro" "$work/kept.ini" || fail "the discard changed the macro file"

# 3. The editor holds B and C again: a click on B's press and Delete remove
# B's pair, and Ctrl+S from the list writes what is left.
old=$(md5sum <"$macro")
click "$wid" 450 148
xdotool key Delete
xdotool key ctrl+s
written() { [ "$(md5sum <"$macro")" != "$old" ]; }
wait_until written || fail "Ctrl+S from the event list wrote nothing"
[ "$(keys)" = "01/$c 00/$c" ] || fail "after Delete and Ctrl+S: $(keys), not C alone (B was $b)"
echo "macro discard: 1 passed, 0 failed"
