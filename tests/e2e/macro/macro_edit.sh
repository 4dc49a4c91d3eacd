#!/usr/bin/env bash
# The macro editor through the built program: a macro is recorded from real
# key events (xdotool, through Tapline.dll) and stopped with a key still held;
# "add them" keeps it with the missing release. A key pair is deleted, a key
# changed and a line moved through the line pop-up, all delays are set to
# 100 ms, and apply writes the macro file. Given to programmable key 3, the
# macro reaches config.ini, which the driver host (the simulator) reads, in
# its driver form.
set -u
source "$SOURCE_DIR/tests/e2e/lib/user.sh"
E2E_NAME="macro edit"
rm -f "$data/Macros/"*.ini
start_simulator
# shellcheck disable=SC2119 # the program starts without arguments
start_program

macro="$data/Macros/E2EEdit.ini"
events() { macro_events "$macro"; }
# The key events alone, on one line.
keys() { events | grep -v '/FF$' | tr '\n' ' ' | sed 's/ $//'; }
# The list line (from 0) of the first entry equal to $1.
line_of() {
    local n
    n=$(events | grep -nx "$1" | head -n 1 | cut -d: -f1)
    [ -n "$n" ] || fail "no entry $1 in: $(events | tr '\n' ' ')"
    echo $((n - 1))
}
# Apply, and wait until the macro file has been written anew.
apply() {
    local old
    old=$(md5sum <"$macro")
    click "$wid" 836 548
    wait_until sh -c "[ \"\$(md5sum <'$macro')\" != '$old' ]" || fail "apply did not write the macro ($1)"
}
# Right-clicks list line $1 and chooses row $2 of its pop-up (a key line:
# Delete, Change key, Move up, Move down). The list's 20-pixel lines start
# at the top of its item, 358,138 on the macro page.
line_command() {
    local before popup WIDTH
    before=$(windows)
    xdotool mousemove --window "$wid" 451 $((148 + 20 * $1)) mousemove --sync --window "$wid" 450 $((148 + 20 * $1)) click 3
    popup=$(new_window "$before") || fail "no pop-up for line $1"
    eval "$(xdotool getwindowgeometry --shell "$popup" | grep -E '^WIDTH=')"
    click "$popup" $((WIDTH / 2)) $((1 + 20 * $2 + 10))
    gone "$popup" || fail "the pop-up of line $1 stayed open"
}

# 1. Macro page, new macro named E2EEdit.
new_macro "$wid" E2EEdit

# 2. Record B, C, then A held down at the stop; the question's OK adds the
# release and saves.
click_item "$wid" skin_macro BUTTONPOS 1
xdotool key --delay 300 b c
sleep 0.3
xdotool keydown a
sleep 0.3
before=$(windows)
click_item "$wid" skin_macro BUTTONPOS 1
answer_warning "$before" 1
xdotool keyup a
recorded() { [ "$(ini_value "$macro" Setting Count)" -ge 6 ] 2>/dev/null; }
wait_until recorded || fail "the recording was not saved after the question"
read -r -a words <<<"$(keys)"
set -- "${words[@]}"
[ $# = 6 ] || fail "six key events expected after adding the release: $(keys)"
b=${1#*/} c=${3#*/} a=${5#*/}
[ "$(keys)" = "01/$b 00/$b 01/$c 00/$c 01/$a 00/$a" ] || fail "recorded: $(keys)"
events | grep -q '/FF$' || fail "no delay was recorded: $(events | tr '\n' ' ')"

# 3. Delete takes C's press with its release.
line_command "$(line_of "01/$c")" 0
apply "delete"
[ "$(keys)" = "01/$b 00/$b 01/$a 00/$a" ] || fail "after the delete: $(keys)"

# 4. Change key: B becomes D, press and release.
before=$(windows)
line_command "$(line_of "01/$b")" 1
dlg=$(new_window "$before") || fail "no key dialog"
xdotool key d
sleep 0.3
click_item "$dlg" skin_singlekey BUTTONPOS 1
gone "$dlg" || fail "the key dialog stayed open"
apply "change key"
read -r -a words <<<"$(keys)"
set -- "${words[@]}"
d=${1#*/}
[ "$d" != "$b" ] && [ "$(keys)" = "01/$d 00/$d 01/$a 00/$a" ] || fail "after the change of key: $(keys)"

# 5. Move A's press up until it is above D's release (past any delay).
for _ in 1 2 3 4 5 6; do
    [ "$(keys)" = "01/$d 01/$a 00/$d 00/$a" ] && break
    line_command "$(line_of "01/$a")" 2
    apply "move up"
done
[ "$(keys)" = "01/$d 01/$a 00/$d 00/$a" ] || fail "after the moves: $(keys)"

# 6. Every delay 100 ms: two 50 ms units.
enter_number "$wid" 11 100 "all delays"
apply "set all delays"
delays=$(events | grep '/FF$' | sort -u | tr '\n' ' ')
[ "$delays" = "02/FF " ] || fail "delays after setting them all to 100 ms: $delays"
[ "$(keys)" = "01/$d 01/$a 00/$d 00/$a" ] || fail "setting the delays changed the keys: $(keys)"

# 7. Programmable key 3 plays the macro (key page, its function menu, the
# macro selection dialog), and apply gives it to the driver host.
give_key3_the_macro "$wid"
apply_to_host "$wid" "the key"

group=GROUP$(ini_value "$data/config.ini" Setting Profile)
count=$(ini_value "$macro" Setting Count)
[ "$(ini_value "$data/config.ini" "$group" ButtonFunc3)" = 17 ] || fail "ButtonFunc3 is not 17"
[ "$(ini_value "$data/config.ini" "$group" MacroName3)" = E2EEdit ] || fail "MacroName3 is not E2EEdit"
[ "$(ini_value "$data/config.ini" "$group" KeyNumber3)" = "$count" ] || fail "KeyNumber3 is not the macro's Count"
# The driver form: per key event a byte of release flag (80) and the delay
# after it in 50 ms units, then the key's HID usage (D 07, A 04).
expected=""
usage() { [ "$1" = "$d" ] && echo 07 || echo 04; }
mapfile -t all < <(events)
for ((i = 0; i < ${#all[@]}; i++)); do
    e=${all[i]}
    [ "${e#*/}" = FF ] && continue
    flag=0
    [ "${e%/*}" = 00 ] && flag=$((0x80))
    if ((i + 1 < ${#all[@]})) && [ "${all[i + 1]#*/}" = FF ]; then
        flag=$((flag | 0x${all[i + 1]%/*}))
    fi
    expected="$expected$(printf '%02X' "$flag")$(usage "${e#*/}")"
done
info=$(ini_value "$data/config.ini" "$group" KeyInfo3)
[ "${info:0:16}" = "$expected" ] || fail "KeyInfo3 starts ${info:0:16}, not $expected"
[ "${info:16:304}" = "$(printf '0%.0s' $(seq 1 304))" ] || fail "KeyInfo3 holds more than the four key events"
grep -q '^SUMMARY' "$work/sim.log" || fail "the driver host did not read the file"
echo "macro edit: 1 passed, 0 failed"
