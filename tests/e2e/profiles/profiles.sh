#!/usr/bin/env bash
# Export and import of the current group through the platform's file
# dialogs, as a user does it: the buttons of the main window, a file name
# typed into the dialog, Return or Escape, then Apply or OK; checked in the
# exported file, in config.ini, on the lighting page and in the driver host's
# log.
set -u
source "$SOURCE_DIR/tests/e2e/lib/user.sh"
E2E_NAME="profile files"
SHOT="$work/failed.png"
start_simulator
start_program
config="$data/config.ini"
group=GROUP$(ini_value "$config" Setting Profile)

# The sorted key=value lines of section $2 of INI file $1.
section() { ini_entries "$1" | sed -n "s|^$2/||p"; }
# Opens a file dialog with the main-window button of BUTTONPOS $1, waits for
# the dialog titled $2 and gives it the keyboard; prints its window.
open_file_dialog() {
    local d=""
    click_item "$wid" skin_main BUTTONPOS "$1"
    wait_until sh -c "xdotool search --onlyvisible --name '^$2\$' >/dev/null" || return 1
    d=$(xdotool search --onlyvisible --name "^$2\$" | head -n 1)
    xdotool windowfocus --sync "$d" 2>/dev/null || true
    echo "$d"
}
# The preview of the lighting page, as rrggbb.
read -r preview_x preview_y < <(skin_item skin_color BUTTONPOS 13)
preview() { win_pixel "$wid" "$preview_x" "$preview_y"; }
preview_is() { win_pixel_is "$wid" "$preview_x" "$preview_y" "$(as_rgb "$1")"; }
# A config.ini value 0x00BBGGRR as rrggbb.
as_rgb() { printf '%02x%02x%02x' $(($1 & 255)) $(($1 >> 8 & 255)) $(($1 >> 16 & 255)); }
changes() { grep -c '^CFG_CHANGED' "$work/sim.log"; }
export_button=15 import_button=14 apply_button=3 ok_button=1
win_work=$(winepath -w "$work")

# 1. Export, typed without its extension: the dialog adds ".ini".
dlg=$(open_file_dialog "$export_button" "Save As") || fail "no save dialog"
xdotool type --delay 20 "$win_work\\mine"
xdotool key Return
profile="$work/mine.ini"
# Export writes key by key; KeyInfo6 is the last.
written() { [ -n "$(ini_value "$1" GROUP KeyInfo6)" ]; }
wait_until written "$profile" || fail "the profile was not written"
gone "$dlg" || fail "the save dialog stayed open"
[ -n "$(section "$profile" GROUP)" ] || fail "the profile has no GROUP section"
diff <(section "$profile" GROUP) <(section "$config" "$group") >&2 || fail "the exported group differs from $group"
[ "$(ls "$work"/*.ini | wc -l)" = 1 ] || fail "more than one file written"

# 2. Export over a file that exists: the dialog asks first, and what else
# the file holds stays.
old="$work/old.ini"
printf '\xff\xfe' >"$old"
printf '[Keep]\r\nNote=mine\r\n' | iconv -f UTF-8 -t UTF-16LE >>"$old"
dlg=$(open_file_dialog "$export_button" "Save As") || fail "no save dialog"
xdotool type --delay 20 "$win_work\\old.ini"
before=$(windows)
xdotool key Return
ask=$(new_window "$before") || fail "no question before overwriting"
xdotool key y
gone "$ask" || fail "the question stayed open"
wait_until written "$old" || fail "the existing file was not written"
gone "$dlg" || fail "the save dialog stayed open"
[ "$(ini_value "$old" Keep Note)" = mine ] || fail "the export emptied the existing file"
diff <(section "$old" GROUP) <(section "$profile" GROUP) >&2 || fail "the second export differs from the first"

# 3. Cancelling the save dialog writes nothing.
dlg=$(open_file_dialog "$export_button" "Save As") || fail "no save dialog"
xdotool type --delay 20 "$win_work\\cancelled"
xdotool key Escape
gone "$dlg" || fail "the save dialog stayed open on Escape"

# 4. A new colour from the lighting page's swatches, applied.
file_color=$(ini_value "$profile" GROUP LedColor)
swatch=27 swatch_color=4227072 # row 4, column 4: 0, 128, 64
[ "$file_color" != "$swatch_color" ] || swatch=8 swatch_color=255
click_item "$wid" skin_main BUTTONPOS 12
click_at "$wid" "$(swatch_item "$swatch")"
wait_until preview_is "$swatch_color" || fail "the preview shows $(preview), not the swatch"
click_item "$wid" skin_main BUTTONPOS "$apply_button"
# The simulator logs what it read from config.ini right after the message.
wait_until grep -qs "^SUMMARY n=1 " "$work/sim.log" || fail "the driver host heard nothing of the new colour"
grep -q "^SUMMARY n=1 .*LedColor=$swatch_color " "$work/sim.log" || fail "the driver host read another colour"
[ "$(ini_value "$config" "$group" LedColor)" = "$swatch_color" ] || fail "the new colour was not saved"

# 5. Cancelling the open dialog changes nothing: Apply finds nothing to save.
before_config=$(md5sum <"$config")
dlg=$(open_file_dialog "$import_button" "Open") || fail "no open dialog"
xdotool type --delay 20 "$win_work\\mine.ini"
xdotool key Escape
gone "$dlg" || fail "the open dialog stayed open on Escape"
click_item "$wid" skin_main BUTTONPOS "$apply_button"

# 6. Import of the exported file: the program asks first, saying what it
# changes; once answered the page shows it at once, and OK saves it. The
# program has handled the Apply above once the dialog is up.
dlg=$(open_file_dialog "$import_button" "Open") || fail "no open dialog"
[ "$(md5sum <"$config")" = "$before_config" ] || fail "Apply after a cancelled import changed config.ini"
xdotool type --delay 20 "$win_work\\mine.ini"
before=$(windows)
xdotool key Return
gone "$dlg" || fail "the open dialog stayed open"
ask=$(new_window "$before") || fail "no question before the import"
xdotool key Return
gone "$ask" || fail "the import question stayed open"
wait_until preview_is "$file_color" || fail "the preview shows $(preview) after the import"
click_item "$wid" skin_main BUTTONPOS "$ok_button"
program_ended || fail "OK did not close the program"
wait_until grep -qs "^SUMMARY n=2 " "$work/sim.log" || fail "the driver host heard nothing of the import"
# Exactly one more: the Apply after the cancelled import posted nothing.
[ "$(changes)" = 2 ] || fail "$(changes) changes posted, not 2"
grep -q "^SUMMARY n=2 .*LedColor=$file_color " "$work/sim.log" || fail "the driver host read another colour"
diff <(section "$profile" GROUP) <(section "$config" "$group") >&2 || fail "$group is not the imported profile"
[ "$(ls "$work"/*.ini)" = "$(printf '%s\n' "$profile" "$old")" ] || fail "the cancelled export wrote a file"
echo "profile files: 1 passed, 0 failed"
