#!/usr/bin/env bash
# A typical request through the built programs: on the macro page a new
# macro is named and recorded from real key events (xdotool, through
# Tapline.dll); on the key page it is given to programmable key 3 through
# the key-function menu and the macro selection dialog; Apply writes
# config.ini and tells the driver host, here the simulator.
set -u
source "$SOURCE_DIR/tests/e2e/lib/user.sh"
E2E_NAME="typical request"
rm -f "$data/Macros/"*.ini
start_simulator
start_program

# 1. Macro page, new macro named E2EMacro.
new_macro "$wid" E2EMacro

# 2. Record: A and B typed, then record again stops and saves.
click_item "$wid" skin_macro BUTTONPOS 1
xdotool key --delay 120 a b
click_item "$wid" skin_macro BUTTONPOS 1
macro="$data/Macros/E2EMacro.ini"
# The count is read anew at every try: the file is written when recording stops.
recorded() { [ "$(ini_value "$macro" Setting Count)" -ge 4 ] 2>/dev/null; }
wait_until recorded || fail "the recording was not saved"
count=$(ini_value "$macro" Setting Count)
# The events block: hex bytes of {State, Code} pairs, then a checksum byte.
hex=$(ini_value "$macro" Setting MacroSetting_0)
keys=""
for ((i = 0; i < count; i++)); do
    state=${hex:i*4:2} code=${hex:i*4+2:2}
    [ "$code" = FF ] || keys="$keys $state/$code"
done
[ -n "$keys" ] || fail "no events in $macro"
a=$(echo "$keys" | awk '{print $1}' | cut -d/ -f2)
b=$(echo "$keys" | awk '{print $3}' | cut -d/ -f2)
[ "$keys" = " 01/$a 00/$a 01/$b 00/$b" ] || fail "recorded events differ: $keys"
[ "$a" != "$b" ] || fail "A and B recorded as one key"

# 3. Key page, function label of programmable key 3, the macro item.
give_key3_the_macro "$wid"

# 4. Apply.
click "$wid" 836 548
wait_until grep -qs '^CFG_CHANGED' "$work/sim.log" || fail "the driver host heard nothing"

group=GROUP$(ini_value "$data/config.ini" Setting Profile)
[ "$(ini_value "$data/config.ini" "$group" ButtonFunc3)" = 17 ] || fail "ButtonFunc3 is not 17"
[ "$(ini_value "$data/config.ini" "$group" MacroName3)" = E2EMacro ] || fail "MacroName3 is not E2EMacro"
[ "$(ini_value "$data/config.ini" "$group" KeyNumber3)" = "$count" ] || fail "KeyNumber3 is not the macro's Count"
[ "$(ini_value "$data/config.ini" "$group" AdvFunc3)" = 1 ] || fail "AdvFunc3 is not one repeat"
[ "$(grep -c '^CFG_CHANGED' "$work/sim.log")" = 1 ] || fail "more than one change posted"
# Cancel closes the window; nothing more is written or posted.
click "$wid" 732 548
program_ended || fail "the program did not end on cancel"
[ "$(grep -c '^CFG_CHANGED' "$work/sim.log")" = 1 ] || fail "cancel posted a change"
echo "typical request: 1 passed, 0 failed"
