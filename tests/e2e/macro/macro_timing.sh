#!/usr/bin/env bash
# Recording with the mouse option and a fixed delay, through the built
# program: a key and a click in another program's window are recorded with
# 100 ms between every two events, and the click that stops the recording is
# not. Given to programmable key 3, the click reaches config.ini in the
# driver host's form.
set -u
source "$SOURCE_DIR/tests/e2e/lib/user.sh"
E2E_NAME="macro timing"
rm -f "$data/Macros/"*.ini
probe=""
# The runner's end does not end the Wine program inside it: that is ended in
# the prefix, so no window of it is left for a later test to find.
end_probe() {
    [ -n "$probe" ] || return 0
    "$WINE_RUN" taskkill /f /im hook_probe.exe >/dev/null 2>&1
    kill "$probe" 2>/dev/null
    wait "$probe" 2>/dev/null
    probe=""
}
user_cleanup() { end_probe; }
start_simulator
# shellcheck disable=SC2119 # the program starts without arguments
start_program

macro="$data/Macros/E2EMouse.ini"
events() { macro_events "$macro"; }
keys() { events | grep -v '/FF$' | tr '\n' ' ' | sed 's/ $//'; }

new_macro "$wid" E2EMouse

# A fixed delay of 100 ms, and the mouse buttons recorded.
enter_number "$wid" 14 100 "the fixed delay"
click_item "$wid" skin_macro BUTTONPOS 16

# Another program's window, beside the configuration program's.
"$WINE_RUN" "$BUILD_DIR/tests/hook_probe.exe" "$STRIXON_BIN" "Z:${work//\//\\}\\probe.log" >/dev/null 2>&1 &
probe=$!
other=""
for _ in $(seq 1 300); do
    other=$(xdotool search --onlyvisible --name '^TaplineProbe$' 2>/dev/null | head -n 1)
    [ -n "$other" ] && break
    sleep 0.1
done
[ -n "$other" ] || fail "no other window"
eval "$(xdotool getwindowgeometry --shell "$wid" | grep -E '^(X|Y|WIDTH)=')"
xdotool windowmove --sync "$other" $((X + WIDTH + 20)) "$Y" 2>/dev/null || true

click_item "$wid" skin_macro BUTTONPOS 1 # record
xdotool key b
sleep 0.3
click "$other" 30 30
sleep 0.3
xdotool windowactivate --sync "$wid" 2>/dev/null || true
click_item "$wid" skin_macro BUTTONPOS 1 # stop
recorded() { [ "$(ini_value "$macro" Setting Count)" -ge 7 ] 2>/dev/null; }
wait_until recorded || fail "the recording was not saved: $(events | tr '\n' ' ')"
read -r -a words <<<"$(keys)"
b=${words[0]#*/}
[ "$(keys)" = "01/$b 00/$b 00/F0 80/F0" ] || fail "recorded: $(keys) (the stop click must not be there)"
end_probe
delays=$(events | grep '/FF$' | tr '\n' ' ')
[ "$delays" = "02/FF 02/FF 02/FF " ] || fail "not a fixed 100 ms between every two events: $delays"

give_key3_the_macro "$wid"
apply_to_host "$wid" "the key"
group=GROUP$(ini_value "$data/config.ini" Setting Profile)
# B (HID 05) pressed and released, then the left button (F0): release flag
# 80 and the 100 ms (two units) after each event but the last.
info=$(ini_value "$data/config.ini" "$group" KeyInfo3)
[ "${info:0:16}" = "0205820502F080F0" ] || fail "KeyInfo3 starts ${info:0:16}"
[ "${info:16:304}" = "$(printf '0%.0s' $(seq 1 304))" ] || fail "KeyInfo3 holds more than the four events: $info"
echo "macro timing: 1 passed, 0 failed"
