#!/usr/bin/env bash
# The buttons that end the program, from the user's side: cancel and close
# ask before an unapplied edit is dropped (Cancel keeps the window and the
# edit, OK drops it), OK without an edit writes and posts nothing, and
# OK after an edit (of the current profile or of another profile's Windows
# key) writes it and posts the driver host exactly one change.
set -u
source "$SOURCE_DIR/tests/e2e/lib/user.sh"
E2E_NAME="cancel and OK"
ini="$data/config.ini"
cp "$BIN_DIR/config.ini" "$ini"
start_simulator
colour=$((0 | 128 << 8 | 251 << 16))

# The edits. colour: profile 2 made current with its group button, then
# swatch 5 (0, 128, 251) given to it on the lighting page; the preview on
# screen shows that the window took both. lock: on the profile page, the
# Windows key of profile 2 locked while profile 1 stays current.
edit() {
    local px py
    case $1 in
    colour)
        click_item "$wid" skin_main BUTTONPOS 5
        click_item "$wid" skin_main BUTTONPOS 12
        click_at "$wid" "$(swatch_item 5)"
        read -r px py < <(skin_item skin_color BUTTONPOS 13)
        wait_until win_pixel_is "$wid" "$px" "$py" 0080fb || fail "the edit did not show"
        ;;
    lock)
        click_item "$wid" skin_main BUTTONPOS 11
        click_item "$wid" skin_advance BUTTONPOS 3
        ;;
    esac
}

# The edit, the button that ends the program (its BUTTONPOS in skin_main),
# and what config.ini must then hold beyond what it held before.
steps=(
    "colour 2  cancel"
    "colour 19 close"
    "none   1  OK-without-edit"
    "lock   1  OK-after-another-profile's-lock GROUP1/WinKey=1"
    "colour 1  OK Setting/Profile=1 GROUP1/LedColor=$colour"
)
for step in "${steps[@]}"; do
    read -r edited button what want <<<"$step"
    want=$(echo "${want:-}" | tr ' ' '\n' | sed '/^$/d' | sort)
    cp "$ini" "$work/before.ini"
    start_program
    edit "$edited"
    before=$(windows)
    click_item "$wid" skin_main BUTTONPOS "$button"
    if [ "$button" != 1 ] && [ "$edited" != none ]; then
        # The question: "Keep editing" keeps the window with the edit on
        # screen, then the same button again and "Discard and close" drops it.
        answer_warning "$before" 2
        kill -0 "$cfg" 2>/dev/null || fail "$what: Cancel in the question closed the program"
        read -r px py < <(skin_item skin_color BUTTONPOS 13)
        win_pixel_is "$wid" "$px" "$py" 0080fb || fail "$what: the edit was lost on keeping the window"
        click_item "$wid" skin_main BUTTONPOS "$button"
        answer_warning "$before" 6
    fi
    program_ended || fail "$what: the program did not end"
    got=$(ini_changes "$work/before.ini" "$ini")
    [ "$got" = "$want" ] || fail "$what: config.ini changed in '$got' instead of '$want'"
    [ -n "$want" ] || cmp -s "$work/before.ini" "$ini" || fail "$what: config.ini was rewritten"
done
# Only the two OKs after an edit had something to tell the driver host; a
# stray post by another step would have shifted the count.
wait_until grep -qs '^SUMMARY n=2 ' "$work/sim.log" || fail "OK posted no change"
[ "$(grep -c '^CFG_CHANGED' "$work/sim.log")" = 2 ] || fail "other than the two changes were posted"
summary=$(grep '^SUMMARY n=2 ' "$work/sim.log")
[[ "$summary " == *" Profile=1 LedColor=$colour "* ]] || fail "the driver host read '$summary'"
echo "cancel and OK: 1 passed, 0 failed"
