#!/usr/bin/env bash
# A typical request through the built programs: on the macro page a new
# macro is named and recorded from real key events (xdotool, through
# Tapline.dll); on the key page it is given to programmable key 3 through
# the key-function menu and the macro selection dialog; Apply writes
# config.ini and tells the driver host, here the simulator.
set -u
eval "$("$WINE_RUN" --env)"
work=$(mktemp -d "$BUILD_DIR/e2e-typical.XXXXXX")
cfg="" sim="" data="" wid=""
# Ends the program as the user does, by closing its window, and waits for it.
close_program() {
    [ -n "$cfg" ] || return 0
    xdotool key --window "$wid" alt+F4 2>/dev/null
    for _ in $(seq 1 100); do
        kill -0 "$cfg" 2>/dev/null || { wait "$cfg" 2>/dev/null; cfg=""; return 0; }
        sleep 0.1
    done
    kill "$cfg" 2>/dev/null
    cfg=""
}
cleanup() {
    close_program
    [ -n "$sim" ] && { "$WINE_RUN" "$BIN_DIR/DriveHostSim.exe" --stop >/dev/null 2>&1; wait "$sim" 2>/dev/null; }
    if [ -n "$data" ]; then
        rm -f "$data/Macros/E2EMacro.ini"
        [ -f "$work/config.ini.saved" ] && cp "$work/config.ini.saved" "$data/config.ini"
    fi
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    [ -n "${SHOT:-}" ] && import -window root "$SHOT" 2>/dev/null
    echo "FAIL: $*" >&2
    echo "--- simulator log ---" >&2
    cat "$work/sim.log" >&2 2>/dev/null
    echo "typical request: 0 passed, 1 failed"
    exit 1
}
# Waits up to 30 s for a command to succeed.
wait_until() {
    for _ in $(seq 1 300); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}
ini_text() { iconv -f UTF-16LE -t UTF-8 "$1" 2>/dev/null | tr -d '\r' | sed 's/^\xef\xbb\xbf//'; }
# The value of key $3 in section $2 of INI file $1.
ini_value() { ini_text "$1" | sed -n "/^\[$2\]/,/^\[/p" | sed -n "s/^$3=//p" | head -n 1; }

# The data folder the program uses: "Qarvo Strixon" below the user's
# application-data folder of the Wine prefix.
appdata=$("$WINE_RUN" cmd /c echo %APPDATA% 2>/dev/null | tr -d '\r')
data="$(winepath -u "$appdata" 2>/dev/null)/Qarvo Strixon"
mkdir -p "$data/Macros"
[ -f "$data/config.ini" ] && cp "$data/config.ini" "$work/config.ini.saved"
rm -f "$data/Macros/"*.ini
win_data=$(winepath -w "$data")

"$WINE_RUN" "$BIN_DIR/DriveHostSim.exe" --hidden --data "$win_data" --log "Z:${work//\//\\}\\sim.log" >/dev/null 2>&1 &
sim=$!
wait_until grep -qs '^READY' "$work/sim.log" || fail "the simulator did not start"

"$WINE_RUN" "$BIN_DIR/StrixonCfg.exe" >/dev/null 2>&1 &
cfg=$!
wid=$(xdotool search --sync --onlyvisible --name '^Strixon_Driver_Config$' | head -n 1)
[ -n "$wid" ] || fail "no main window"
xdotool windowactivate --sync "$wid" 2>/dev/null || true
xdotool windowfocus --sync "$wid" 2>/dev/null || true

# Clicks at a point of a window (client coordinates of the skinned windows).
click() { xdotool mousemove --sync --window "$1" "$2" "$3" click 1; }
# The program's visible X windows, one per line.
windows() { xdotool search --onlyvisible --classname 'strixoncfg.exe' 2>/dev/null | sort; }
# Waits for a visible window of the program that is not among $1 (a list)
# and gives it the keyboard.
new_window() {
    local w
    for _ in $(seq 1 300); do
        w=$(comm -13 <(echo "$1") <(windows) | head -n 1)
        if [ -n "$w" ]; then
            xdotool windowfocus --sync "$w" 2>/dev/null || true
            echo "$w"
            return 0
        fi
        sleep 0.1
    done
    return 1
}
# Waits until the window is gone.
gone() { wait_until sh -c "! xdotool getwindowname $1 >/dev/null 2>&1 || ! xdotool search --onlyvisible --classname strixoncfg.exe | grep -qx $1"; }

# 1. Macro page, new macro named E2EMacro.
click "$wid" 195 72
before=$(windows)
click "$wid" 105 189
dlg=$(new_window "$before") || fail "no new-macro dialog"
click "$dlg" 190 103 # the name field
xdotool type --delay 30 E2EMacro
xdotool key Return
wait_until test -f "$data/Macros/E2EMacro.ini" || fail "the new macro's file was not created"
gone "$dlg" || fail "the new-macro dialog stayed open"
xdotool windowfocus --sync "$wid" 2>/dev/null || true

# 2. Record: A and B typed, then record again stops and saves.
click "$wid" 174 264
xdotool key --delay 120 a b
click "$wid" 174 264
macro="$data/Macros/E2EMacro.ini"
wait_until test "$(ini_value "$macro" Setting Count)" -ge 4 2>/dev/null || fail "the recording was not saved"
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
click "$wid" 77 72
before=$(windows)
click "$wid" 759 413
# The menu opens under the label (client 644, 428); the macro item is the
# fourth of six rows on its 230 x 156 picture.
new_window "$before" >/dev/null || fail "no key-function menu"
before=$(windows)
click "$wid" 759 519
sel=$(new_window "$before") || fail "no macro selection dialog"
before=$(windows)
click "$sel" 200 97 # the macro drop-down
list=$(new_window "$before") || fail "no macro drop-down"
click "$sel" 72 124 # its first row: the only macro
gone "$list" || fail "the drop-down stayed open"
click "$sel" 230 224 # OK
gone "$sel" || fail "the macro selection dialog stayed open"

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
wait_until sh -c "! kill -0 $cfg 2>/dev/null" || fail "the program did not end on cancel"
wait "$cfg" 2>/dev/null
cfg=""
[ "$(grep -c '^CFG_CHANGED' "$work/sim.log")" = 1 ] || fail "cancel posted a change"
echo "typical request: 1 passed, 0 failed"
