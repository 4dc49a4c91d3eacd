#!/usr/bin/env bash
# The main control of the key, profile and lighting pages, each edited with
# the mouse and the keyboard and applied on its own: every Apply must post
# the driver host exactly one change and alter config.ini in exactly the
# keys that the edit stands for. On the macro page, the name list.
set -u
source "$SOURCE_DIR/tests/e2e/lib/user.sh"
E2E_NAME="pages"
ini="$data/config.ini"
# A known starting point: the shipped configuration, profile 1 current.
cp "$BIN_DIR/config.ini" "$ini"
rm -f "$data/Macros/"*.ini
start_simulator
start_program
applies=0

posts() { grep -c '^CFG_CHANGED' "$work/sim.log"; }
# Presses Apply and checks what reached config.ini and the driver host:
# apply_expect WHAT CHANGE... (each CHANGE a "SECTION/KEY=VALUE" of
# ini_changes) and then the SUMMARY fields that the driver host must read.
apply_expect() {
    local what=$1 want=() got summary field
    shift
    while [ $# -gt 0 ] && [ "$1" != -- ]; do want+=("$1"); shift; done
    shift
    cp "$ini" "$work/before.ini"
    click_item "$wid" skin_main BUTTONPOS 3
    applies=$((applies + 1))
    wait_until grep -qs "^SUMMARY n=$applies " "$work/sim.log" || fail "$what: the driver host heard nothing"
    [ "$(posts)" = "$applies" ] || fail "$what: $(posts) changes posted in all, not $applies"
    got=$(ini_changes "$work/before.ini" "$ini")
    [ "$got" = "$(printf '%s\n' "${want[@]}" | sort)" ] || fail "$what: config.ini changed in
$got
instead of
$(printf '%s\n' "${want[@]}")"
    summary=$(grep "^SUMMARY n=$applies " "$work/sim.log")
    for field in "$@"; do
        [[ " $summary " == *" $field "* ]] || fail "$what: the driver host read '$summary', not $field"
    done
}
# 1. Key page, through the single-key dialog: key A of the picture
# (KEYPOS 24, position 4, saved as Key5) is given B (code 47), and the
# shaped Enter key (KEYPOS 90, Key71) is given Escape (code 21), which the
# dialog captures instead of closing.
remapped=()
for key in "24 b Key5=47" "90 Escape Key71=21"; do
    read -r item press entry <<<"$key"
    remapped+=("GROUP0/$entry")
    before=$(windows)
    click_item "$wid" skin_main KEYPOS "$item"
    dlg=$(new_window "$before") || fail "no single-key dialog for KEYPOS $item"
    xdotool key "$press"
    click_item "$dlg" skin_singlekey BUTTONPOS 1
    gone "$dlg" || fail "the single-key dialog stayed open"
    xdotool windowfocus --sync "$wid" 2>/dev/null || true
done
apply_expect "key page" "${remapped[@]}" -- Profile=0 Remapped=${#remapped[@]}

# 2. Profile page: the third row makes profile 3 current, and the Windows
# key of profile 1 is locked although profile 1 is no longer current.
click_item "$wid" skin_main BUTTONPOS 11
# The rows are the window's own painting, not skin items: row r spans
# y 207 + 25r to 230 + 25r; x 560 lies right of any program name.
row_y=$((207 + 25 * 2 + 11))
click "$wid" 150 $row_y
wait_until win_pixel_is "$wid" 560 $row_y 5c5c5c || fail "the third row is not lit as current"
win_pixel_is "$wid" 560 $((207 + 11)) 000000 || fail "the first row is still lit"
click_item "$wid" skin_advance BUTTONPOS 2
apply_expect "profile page" Setting/Profile=2 GROUP0/WinKey=1 -- Profile=2

# 3. Lighting page, profile 3: swatch 5 (0, 128, 251), intensity 2 and
# pulsation 3 for the stage in effect.
click_item "$wid" skin_main BUTTONPOS 12
stage=$(ini_value "$ini" GROUP2 LedStage)
click_at "$wid" "$(swatch_item 5)"
read -r px py < <(skin_item skin_color BUTTONPOS 13)
wait_until win_pixel_is "$wid" "$px" "$py" 0080fb || fail "the preview does not show the swatch's colour"
click_item "$wid" skin_color BUTTONPOS 3
click_item "$wid" skin_color BUTTONPOS 7
# Intensity 2 dims the preview and pulsation 3 makes it pulse: it shows
# more than one shade, none of them the full colour.
preview_dimmed() { [ "$(win_pixel "$wid" "$px" "$py")" != 0080fb ]; }
wait_until preview_dimmed || fail "the preview does not show the stage's intensity"
first=$(win_pixel "$wid" "$px" "$py")
preview_moved() { [ "$(win_pixel "$wid" "$px" "$py")" != "$first" ]; }
wait_until preview_moved || fail "the preview does not pulse"
colour=$((0 | 128 << 8 | 251 << 16))
apply_expect "lighting page" GROUP2/LedColor=$colour GROUP2/LEDState$((stage + 1))=2 \
    GROUP2/FlashState$((stage + 1))=3 -- Profile=2 LedColor=$colour
[ "$(ini_value "$ini" GROUP0 Key5)" = 47 ] || fail "profile 1 lost its remapped key"

# 4. Macro page, the name list: a macro picked from it becomes the one the
# page shows, which the delete button then removes once the user has said
# yes. The typical request covers naming and recording.
solo="$data/Macros/Solo.ini"
{ printf '\xff\xfe'; printf '[Setting]\r\nCount=0\r\nMacroSetting_0=%0322d\r\n' 0 | iconv -f UTF-8 -t UTF-16LE; } >"$solo"
click_item "$wid" skin_main BUTTONPOS 10
click_item "$wid" skin_macro BUTTONPOS 8
before=$(windows)
click_item "$wid" skin_macro BUTTONPOS 9
list=$(new_window "$before") || fail "no macro-name list"
# The list is up, so the delete click before it has been handled.
[ -f "$solo" ] || fail "delete removed a macro that was not chosen"
click "$list" 60 11 # the first row: the only macro
gone "$list" || fail "the name list stayed open"
xdotool windowfocus --sync "$wid" 2>/dev/null || true
before=$(windows)
click_item "$wid" skin_macro BUTTONPOS 8
answer_warning "$before" 1
wait_until sh -c "! test -f '$solo'" || fail "the macro picked from the list was not made current"
[ "$(posts)" = "$applies" ] || fail "the macro page posted a change without Apply"

echo "pages: 1 passed, 0 failed"
