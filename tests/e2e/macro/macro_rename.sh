#!/usr/bin/env bash
# A macro that programmable key 1 plays is renamed on the macro page: its
# file takes the new name at once, the old one kept among the versions;
# config.ini still names the old file until Apply, and then names the new
# one, in the key's driver form unchanged.
set -u
source "$SOURCE_DIR/tests/e2e/lib/user.sh"
E2E_NAME="macro rename"
rm -f "$data/Macros/"*.ini
start_simulator
# shellcheck disable=SC2119 # the program starts without arguments
start_program
SHOT="$BUILD_DIR/e2e-shots/macro_rename_fail.png"
mkdir -p "$BUILD_DIR/e2e-shots"

old="$data/Macros/E2EJump.ini" new="$data/Macros/E2ELeap.ini"
ini="$data/config.ini"

# 1. A macro of B, recorded, played by G1 and applied.
new_macro "$wid" E2EJump
click_item "$wid" skin_macro BUTTONPOS 1
xdotool key b
click_item "$wid" skin_macro BUTTONPOS 1
recorded() { [ "$(ini_value "$old" Setting Count)" -ge 2 ] 2>/dev/null; }
wait_until recorded || fail "the recording was not saved"
give_key_the_macro "$wid" 1
apply_to_host "$wid" "the key"
group=GROUP$(ini_value "$ini" Setting Profile)
[ "$(ini_value "$ini" "$group" MacroName1)" = E2EJump ] || fail "MacroName1 is not E2EJump"
info=$(ini_value "$ini" "$group" KeyInfo1)
number=$(ini_value "$ini" "$group" KeyNumber1)

# 2. Rename: the dialog opens with the old name selected; typing replaces it.
click "$wid" 195 72
before=$(windows)
click_item "$wid" skin_macro BUTTONPOS 17
dlg=$(new_window "$before") || fail "no rename dialog"
xdotool type --delay 30 E2ELeap
xdotool key Return
gone "$dlg" || fail "the rename dialog stayed open"
wait_until test -f "$new" || fail "no file of the new name"
[ ! -e "$old" ] || fail "the old file is still there"
ls "$data/Backups/Macros/" | grep -q '^E2EJump 20' || fail "no version of the old file was kept"
[ "$(ini_value "$ini" "$group" MacroName1)" = E2EJump ] || fail "config.ini changed before Apply"

# 3. Apply: the key names the new file, and plays the same macro.
apply_to_host "$wid" "the rename"
[ "$(ini_value "$ini" "$group" MacroName1)" = E2ELeap ] || fail "MacroName1 is $(ini_value "$ini" "$group" MacroName1), not E2ELeap"
[ "$(ini_value "$ini" "$group" ButtonFunc1)" = 17 ] || fail "ButtonFunc1 is not 17"
[ "$(ini_value "$ini" "$group" KeyNumber1)" = "$number" ] || fail "KeyNumber1 changed"
[ "$(ini_value "$ini" "$group" KeyInfo1)" = "$info" ] || fail "the key's driver form changed"
[ ! -e "$old" ] || fail "the old file came back"
echo "macro rename: 1 passed, 0 failed"
