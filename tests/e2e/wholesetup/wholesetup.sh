#!/usr/bin/env bash
# The whole set-up as a user moves it: a macro that programmable key 3
# plays, Export everything into one file, the macro deleted and a profile's
# colour changed and applied, then Import everything and Apply: the macro and
# the colour are back, in the macro folder, in config.ini and at the driver
# host.
set -u
source "$SOURCE_DIR/tests/e2e/lib/user.sh"
E2E_NAME="whole set-up"
SHOT="$work/failed.png"
start_simulator
start_program
config="$data/config.ini"
group=GROUP$(ini_value "$config" Setting Profile)
apply_button=3 export_all=42 import_all=43
win_work=$(winepath -w "$work")
setup="$work/all.ini"

# Waits for the dialog titled $1 and gives it the keyboard; prints it.
dialog_titled() {
    wait_until sh -c "xdotool search --onlyvisible --name '^$1\$' >/dev/null" || return 1
    local d
    d=$(xdotool search --onlyvisible --name "^$1\$" | head -n 1)
    xdotool windowfocus --sync "$d" 2>/dev/null || true
    echo "$d"
}

# 1. A macro on programmable key 3, applied.
new_macro "$wid" E2EMoved
macro="$data/Macros/E2EMoved.ini"
macro_block=$(ini_value "$macro" Setting MacroSetting_0)
give_key3_the_macro "$wid"
click_item "$wid" skin_main BUTTONPOS "$apply_button"
wait_until grep -qs "^SUMMARY n=1 " "$work/sim.log" || fail "the apply reached no driver host"
[ "$(ini_value "$config" "$group" MacroName3)" = E2EMoved ] || fail "key 3 does not play the macro"
colour=$(ini_value "$config" "$group" LedColor)

# 2. Export everything: every macro is played by a key, so the save dialog
# comes at once.
click_item "$wid" skin_main BUTTONPOS "$export_all"
dlg=$(dialog_titled "Save As") || fail "no save dialog"
xdotool type --delay 20 "$win_work\\all"
xdotool key Return
gone "$dlg" || fail "the save dialog stayed open"
whole() { [ -n "$(ini_value "$setup" End Macros)" ]; }
wait_until whole || fail "the set-up file was not written whole"
[ "$(ini_value "$setup" Macro1 Name)" = E2EMoved ] || fail "the set-up holds no macro E2EMoved"
[ "$(ini_value "$setup" Macro1 MacroSetting_0)" = "$macro_block" ] || fail "the macro's events differ in the set-up"
for g in 0 1 2; do
    [ -n "$(ini_value "$setup" GROUP$g KeyInfo6)" ] || fail "profile $((g + 1)) is missing from the set-up"
done

# 3. The macro deleted, and the profile's colour changed and applied.
click "$wid" 195 72
before=$(windows)
click_item "$wid" skin_macro BUTTONPOS 8
answer_warning "$before" 1
wait_until test ! -f "$macro" || fail "the macro was not deleted"
click_item "$wid" skin_main BUTTONPOS 12
swatch=27 swatch_colour=4227072
[ "$colour" != "$swatch_colour" ] || swatch=8 swatch_colour=255
click_at "$wid" "$(swatch_item "$swatch")"
click_item "$wid" skin_main BUTTONPOS "$apply_button"
wait_until grep -qs "^SUMMARY n=2 " "$work/sim.log" || fail "the second apply reached no driver host"
[ "$(ini_value "$config" "$group" LedColor)" = "$swatch_colour" ] || fail "the new colour was not saved"

# 4. Import everything: the open dialog, the list of what it changes (Import
# is its default button), then Apply.
click_item "$wid" skin_main BUTTONPOS "$import_all"
dlg=$(dialog_titled "Open") || fail "no open dialog"
xdotool type --delay 20 "$win_work\\all.ini"
xdotool key Return
gone "$dlg" || fail "the open dialog stayed open"
ask=$(dialog_titled "Import everything") || fail "no question before the import"
xdotool key Return
gone "$ask" || fail "the import's question stayed open"
wait_until test -f "$macro" || fail "the deleted macro did not come back"
[ "$(ini_value "$macro" Setting MacroSetting_0)" = "$macro_block" ] || fail "the macro came back with other events"
[ "$(ini_value "$config" "$group" LedColor)" = "$swatch_colour" ] || fail "the import saved before Apply"
click_item "$wid" skin_main BUTTONPOS "$apply_button"
wait_until grep -qs "^SUMMARY n=3 " "$work/sim.log" || fail "the import's apply reached no driver host"
[ "$(ini_value "$config" "$group" LedColor)" = "$colour" ] || fail "the colour did not come back"
[ "$(ini_value "$config" "$group" MacroName3)" = E2EMoved ] || fail "key 3 no longer plays the macro"
echo "whole set-up: 1 passed, 0 failed"
