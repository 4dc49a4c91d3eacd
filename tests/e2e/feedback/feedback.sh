#!/usr/bin/env bash
# What the program says and asks, from the user's side: Apply is shown
# disabled while nothing is unsaved and enabled after an edit, the status
# line answers an apply differently with and without the driver host and
# clears at the next edit, edits of two profiles both reach config.ini with
# OK, and a drag across the colour picker changes the colour as it goes
# without moving the window.
set -u
source "$SOURCE_DIR/tests/e2e/lib/user.sh"
E2E_NAME="feedback"
ini="$data/config.ini"
cp "$BIN_DIR/config.ini" "$ini"

# The rectangle "X Y W H" of a skin item.
item_rect() {
    tr -d '\r' <"$BIN_DIR/skins/$1.ini" | sed -n "/^\[$2\]/,/^\[/p" | sed -n "s/^$3=//p" | head -n 1 |
        awk -F, '{ print $2, $3, $4, $5 }'
}
read -r sx sy sw sh < <(item_rect skin_main TEXTPOS 2)
[ -n "${sh:-}" ] || fail "the default skin has no status line"
read -r ax ay aw ah < <(item_rect skin_main BUTTONPOS 3)
status() { region_sum "$wid" "$sx" "$sy" "$sw" "$sh"; }
apply_look() { region_sum "$wid" "$ax" "$ay" "$aw" "$ah"; }
differs() { [ "$("$1")" != "$2" ]; }
same() { [ "$("$1")" = "$2" ]; }
# Closes the window, answering the question about unapplied edits with
# "Discard and close".
discard_and_close() {
    local before
    before=$(windows)
    click_item "$wid" skin_main BUTTONPOS 19
    answer_warning "$before" 6
    program_ended || fail "the program did not end after discarding"
}

# 1. No driver host running.
start_program
blank=$(steady status)
disabled=$(steady apply_look)
click_item "$wid" skin_main BUTTONPOS 5
wait_until differs apply_look "$disabled" || fail "Apply did not turn enabled after an edit"
click_item "$wid" skin_main BUTTONPOS 3
wait_until same apply_look "$disabled" || fail "Apply did not turn disabled after the apply"
wait_until differs status "$blank" || fail "the apply said nothing"
no_host=$(status)
[ "$(ini_value "$ini" Setting Profile)" = 1 ] || fail "the apply did not save the profile"
click_item "$wid" skin_main BUTTONPOS 4
wait_until same status "$blank" || fail "the next edit did not clear the status line"
wait_until differs apply_look "$disabled" || fail "Apply did not turn enabled after the second edit"
discard_and_close
[ "$(ini_value "$ini" Setting Profile)" = 1 ] || fail "discarding changed config.ini"

# 2. The driver host running: another text.
start_simulator
start_program
click_item "$wid" skin_main BUTTONPOS 4
click_item "$wid" skin_main BUTTONPOS 3
wait_until grep -qs '^CFG_CHANGED' "$work/sim.log" || fail "the driver host heard nothing"
wait_until differs status "$blank" || fail "the apply said nothing with the driver host"
[ "$(status)" != "$no_host" ] || fail "the status line says the same with and without the driver host"

# 3. An edit of profile 1, then of profile 2, then OK: both are saved.
click_item "$wid" skin_main BUTTONPOS 12
click_at "$wid" "$(swatch_item 5)"
click_item "$wid" skin_main BUTTONPOS 5
click_at "$wid" "$(swatch_item 9)"
read -r px py < <(skin_item skin_color BUTTONPOS 13)
wait_until win_pixel_is "$wid" "$px" "$py" ffff00 || fail "the second edit did not show"
click_item "$wid" skin_main BUTTONPOS 1
program_ended || fail "OK did not end the program"
[ "$(ini_value "$ini" GROUP0 LedColor)" = $((0 | 128 << 8 | 251 << 16)) ] || fail "profile 1's edit was lost"
[ "$(ini_value "$ini" GROUP1 LedColor)" = $((255 | 255 << 8)) ] || fail "profile 2's edit was lost"
[ "$(ini_value "$ini" Setting Profile)" = 1 ] || fail "OK did not save the current profile"

# 4. A drag across the picker.
start_program
click_item "$wid" skin_main BUTTONPOS 12
read -r kx ky kw kh < <(item_rect skin_color BUTTONPOS 14)
eval "$(xdotool getwindowgeometry --shell "$wid" | grep -E '^[XY]=')"
wx=$X wy=$Y
y=$((ky + kh / 2))
xdotool mousemove --window "$wid" $((kx + 4)) "$y" mousedown 1
colours=""
for x in $((kx + 4)) $((kx + kw / 4)) $((kx + kw / 2)) $((kx + 3 * kw / 4)) $((kx + kw - 4)); do
    xdotool mousemove --window "$wid" "$x" "$y"
    sleep 0.3
    colours+="$(win_pixel "$wid" "$px" "$py") "
done
xdotool mouseup 1
distinct=$(echo "$colours" | tr ' ' '\n' | sed '/^$/d' | sort -u | wc -l)
[ "$distinct" -ge 3 ] || fail "the colour did not follow the drag: $colours"
eval "$(xdotool getwindowgeometry --shell "$wid" | grep -E '^[XY]=')"
[ "$X $Y" = "$wx $wy" ] || fail "the drag moved the window from $wx,$wy to $X,$Y"
discard_and_close
echo "feedback: 1 passed, 0 failed"
