# Shared steps of the user-level end-to-end scripts: sourced, not run.
# The scripts drive the built programs as a person would (xdotool clicks at
# the skin's item positions and key presses) with the driver-host simulator
# as the peer, and check what the user and the driver host see.
#
# The sourcing script sets nothing beforehand; it gets:
#   $work  scratch folder (removed at exit)   $data  the program's data folder
#   $wid   the main window once start_program has run
#   fail MSG, wait_until CMD..., ini_value FILE SECTION KEY,
#   start_simulator, start_program [ARGS], close_program, click WIN X Y,
#   windows, new_window BEFORE, gone WIN, pixel X Y, shot FILE,
#   skin_item SKIN SECTION KEY, swatch_item J, click_item WIN SKIN SECTION KEY,
#   click_at WIN "X Y", ini_changes OLD NEW, win_pixel WIN X Y,
#   win_pixel_is WIN X Y RRGGBB, answer_warning BEFORE KEY,
#   region_sum WIN X Y W H
# Extra cleanup goes into the function user_cleanup, which the script may
# define; it runs before the data folder is restored.

eval "$("$WINE_RUN" --env)"
work=$(mktemp -d "$BUILD_DIR/e2e-user.XXXXXX")
cfg="" sim="" data="" wid=""
E2E_NAME=${E2E_NAME:-$(basename "$0" .sh)}

# Ends the program as the user does, by closing its window, and waits for it.
close_program() {
    [ -n "$cfg" ] || return 0
    # The close button, not Alt+F4: a program that ends on the F4 leaves the
    # Alt release to no window, and Wine's shared key state then holds Alt
    # down, so the next program's first focus enters its system menu and
    # takes the clicks meant for the window.
    click_item "$wid" skin_main BUTTONPOS 19 2>/dev/null
    for _ in $(seq 1 100); do
        kill -0 "$cfg" 2>/dev/null || { wait "$cfg" 2>/dev/null; cfg=""; return 0; }
        sleep 0.1
    done
    # Killing the runner would leave the program itself behind for the next
    # script to find: end it inside the prefix.
    "$WINE_RUN" taskkill /f /im StrixonCfg.exe >/dev/null 2>&1
    kill "$cfg" 2>/dev/null
    wait "$cfg" 2>/dev/null
    cfg=""
}
e2e_cleanup() {
    close_program
    [ -n "$sim" ] && { "$WINE_RUN" "$BIN_DIR/DriveHostSim.exe" --stop >/dev/null 2>&1; wait "$sim" 2>/dev/null; }
    declare -F user_cleanup >/dev/null && user_cleanup
    if [ -n "$data" ] && [ -d "$work/data.saved" ]; then
        rm -rf "$data"
        cp -a "$work/data.saved" "$data"
    fi
    rm -rf "$work"
}
trap e2e_cleanup EXIT

fail() {
    [ -n "${SHOT:-}" ] && import -window root "$SHOT" 2>/dev/null
    echo "FAIL: $*" >&2
    if [ -f "$work/sim.log" ]; then
        echo "--- simulator log ---" >&2
        cat "$work/sim.log" >&2
    fi
    echo "$E2E_NAME: 0 passed, 1 failed"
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
# What "$@" prints once two readings a tenth of a second apart agree: a
# window that has just appeared may still be painting.
steady() {
    local last now
    last=$("$@")
    for _ in $(seq 1 300); do
        sleep 0.1
        now=$("$@")
        [ "$now" = "$last" ] && { echo "$now"; return 0; }
        last=$now
    done
    echo "$now"
    return 1
}
ini_text() { iconv -f UTF-16LE -t UTF-8 "$1" 2>/dev/null | tr -d '\r' | sed 's/^\xef\xbb\xbf//'; }
# The value of key $3 in section $2 of INI file $1.
ini_value() { ini_text "$1" | sed -n "/^\[$2\]/,/^\[/p" | sed -n "s/^$3=//p" | head -n 1; }
# The entries of the macro file $1 as "STATE/CODE" words (hex), one a line.
macro_events() {
    local count hex i
    count=$(ini_value "$1" Setting Count)
    hex=$(ini_value "$1" Setting MacroSetting_0)
    for ((i = 0; i < count; i++)); do
        echo "${hex:i*4:2}/${hex:i*4+2:2}"
    done
}

# The data folder the program uses: "Qarvo Strixon" below the user's
# application-data folder of the Wine prefix. Its contents are put back at
# exit, so one script's edits never reach the next.
appdata=$("$WINE_RUN" cmd /c echo %APPDATA% 2>/dev/null | tr -d '\r')
data="$(winepath -u "$appdata" 2>/dev/null)/Qarvo Strixon"
mkdir -p "$data/Macros"
cp -a "$data" "$work/data.saved"
win_data=$(winepath -w "$data")

# Starts the driver-host simulator, logging to $work/sim.log.
start_simulator() {
    "$WINE_RUN" "$BIN_DIR/DriveHostSim.exe" --hidden --data "$win_data" --log "Z:${work//\//\\}\\sim.log" >/dev/null 2>&1 &
    sim=$!
    wait_until grep -qs '^READY' "$work/sim.log" || fail "the simulator did not start"
}
main_window_shown() {
    wid=$(xdotool search --onlyvisible --name '^Strixon_Driver_Config$' 2>/dev/null | head -n 1)
    [ -n "$wid" ]
}
# Starts the configuration program and waits for its main window ($wid).
start_program() {
    "$WINE_RUN" "$BIN_DIR/StrixonCfg.exe" "$@" >/dev/null 2>&1 &
    cfg=$!
    # Polled rather than "search --sync", which gives up on the X error that
    # a window of another program vanishing mid-search raises.
    wait_until main_window_shown || fail "no main window"
    xdotool windowactivate --sync "$wid" 2>/dev/null || true
    xdotool windowfocus --sync "$wid" 2>/dev/null || true
}
# Waits until the program has ended by itself, and reaps it.
program_ended() {
    wait_until sh -c "! kill -0 $cfg 2>/dev/null" || return 1
    wait "$cfg" 2>/dev/null
    cfg=""
}

# Clicks at a point of a window (client coordinates of the skinned windows).
# The pointer is nudged off the point first: a synchronous move onto the
# point where it already is waits 15 s for a motion that never comes.
click() { xdotool mousemove --window "$1" $(($2 + 1)) "$3" mousemove --sync --window "$1" "$2" "$3" click 1; }
# The centre "X Y" of an item of a built skin file, in its window's client
# coordinates: entry $3 of section $2 of skins/$1.ini (name,left,top,width,
# height,caption,checked). Fails when the skin has no such item.
skin_item() {
    local line
    line=$(tr -d '\r' <"$BIN_DIR/skins/$1.ini" | sed -n "/^\[$2\]/,/^\[/p" | sed -n "s/^$3=//p" | head -n 1)
    [ -n "$line" ] || return 1
    echo "$line" | awk -F, '{ printf "%d %d\n", $2 + int($4 / 2), $3 + int($5 / 2) }'
}
# Clicks a point given as one "X Y" word, as skin_item and swatch_item give it.
# shellcheck disable=SC2086 # the word splits into the two coordinates
click_at() { click "$1" $2; }
# Clicks the middle of a skin item: click_item WIN SKIN SECTION KEY.
click_item() {
    local at
    at=$(skin_item "$2" "$3" "$4") || fail "no item $4 in section $3 of $2.ini"
    click_at "$1" "$at"
}
# Presses Apply in window $1 and waits until the simulated driver host has
# heard of a change; $2 names the step for the failure.
apply_to_host() {
    local posts
    posts=$(grep -c '^CFG_CHANGED' "$work/sim.log")
    click_item "$1" skin_main BUTTONPOS 3
    wait_until sh -c "[ \$(grep -c '^CFG_CHANGED' '$work/sim.log') -gt $posts ]" ||
        fail "apply told the driver host nothing${2:+ ($2)}"
}
# The centre "X Y" of colour swatch $1 (0..47) of the lighting page: the
# swatches are not in skin_color.ini but on a fixed grid, eight a row.
swatch_item() { echo $((68 + 26 * ($1 % 8) + 11)) $((327 + 22 * ($1 / 8) + 10)); }
# The entries of INI file $2 that are new or differ from INI file $1, one
# "SECTION/KEY=VALUE" a line, sorted.
ini_changes() { comm -13 <(ini_entries "$1") <(ini_entries "$2"); }
ini_entries() { ini_text "$1" | awk '/^\[/ { s = substr($0, 2, length($0) - 2); next } /=/ { print s "/" $0 }' | sort; }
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
# On the macro page of the main window $1, makes a macro named $2 through
# the new-macro dialog; its file appears in the data folder.
# Opens the number dialog of the macro page's button BUTTONPOS $2 in window
# $1, types $3 into its emptied field and confirms; $4 names the dialog in a
# failure.
enter_number() {
    local before dlg
    before=$(windows)
    click_item "$1" skin_macro BUTTONPOS "$2"
    dlg=$(new_window "$before") || fail "no dialog for $4"
    click_item "$dlg" skin_singlekey BUTTONPOS 5 # empties the field
    click_item "$dlg" skin_singlekey BUTTONPOS 3
    xdotool type --delay 50 "$3"
    click_item "$dlg" skin_singlekey BUTTONPOS 1
    gone "$dlg" || fail "the dialog for $4 stayed open"
}
new_macro() {
    local before dlg
    click "$1" 195 72
    before=$(windows)
    click "$1" 105 189
    dlg=$(new_window "$before") || fail "no new-macro dialog"
    click "$dlg" 190 103 # the name field
    xdotool type --delay 30 "$2"
    xdotool key Return
    wait_until test -f "$data/Macros/$2.ini" || fail "the new macro's file was not created"
    gone "$dlg" || fail "the new-macro dialog stayed open"
    xdotool windowfocus --sync "$1" 2>/dev/null || true
}
# On the key page of the main window $1, gives programmable key $2 (1..6,
# default 3) the only macro there is: its function label, the menu's macro
# item, the macro selection's drop-down and OK.
give_key_the_macro() {
    local before sel list label left top height
    click "$1" 77 72
    label=$(tr -d '\r' <"$BIN_DIR/skins/skin_main.ini" | sed -n '/^\[BUTTONPOS\]/,/^\[/p' |
        sed -n "s/^$((19 + ${2:-3}))=//p" | head -n 1)
    [ -n "$label" ] || fail "no function label for key ${2:-3}"
    IFS=, read -r _ left top _ height _ <<<"$label"
    before=$(windows)
    click "$1" $((left + 115)) $((top + height / 2))
    # The menu opens under the label; the macro item is the fourth of six
    # rows on its 230 x 156 picture.
    new_window "$before" >/dev/null || fail "no key-function menu"
    before=$(windows)
    click "$1" $((left + 115)) $((top + height + 91))
    sel=$(new_window "$before") || fail "no macro selection dialog"
    before=$(windows)
    click "$sel" 200 97 # the macro drop-down
    list=$(new_window "$before") || fail "no macro drop-down"
    click "$sel" 72 124 # its first row: the only macro
    gone "$list" || fail "the drop-down stayed open"
    click "$sel" 230 224 # OK
    gone "$sel" || fail "the macro selection dialog stayed open"
}
give_key3_the_macro() { give_key_the_macro "$1" 3; }
# Waits until the window is gone.
gone() { wait_until sh -c "! xdotool getwindowname $1 >/dev/null 2>&1 || ! xdotool search --onlyvisible --classname strixoncfg.exe | grep -qx $1"; }

# Colour of one screen pixel as rrggbb.
pixel() { import -window root -crop "1x1+$1+$2" -depth 8 txt:- | grep -o '#[0-9A-Fa-f]\{6\}' | head -1 | tr -d '#' | tr 'A-F' 'a-f'; }
# Colour of a point of a window (client coordinates) as it is on screen.
win_pixel() {
    local X Y
    eval "$(xdotool getwindowgeometry --shell "$1" | grep -E '^[XY]=')"
    pixel $((X + $2)) $((Y + $3))
}
# Succeeds when that point shows colour $4 (rrggbb); made for wait_until,
# which then reads the screen anew each time.
win_pixel_is() { [ "$(win_pixel "$1" "$2" "$3")" = "$4" ]; }
# A screenshot of the whole screen.
shot() { import -window root "$1"; }
# Waits for the warning dialog that is not among the windows $1 and clicks
# its button $2 (skin_warn BUTTONPOS: 1 OK, 2 Cancel, 6 a question's third
# answer); fails without one.
answer_warning() {
    local w
    w=$(new_window "$1") || fail "no warning was shown"
    click_item "$w" skin_warn BUTTONPOS "$2"
    gone "$w" || fail "the warning stayed open"
}
# A checksum of a rectangle of a window (client coordinates) as it is on
# screen, to tell whether what it shows changed.
region_sum() {
    local X Y
    eval "$(xdotool getwindowgeometry --shell "$1" | grep -E '^[XY]=')"
    import -window root -crop "$4x$5+$((X + $2))+$((Y + $3))" -depth 8 rgb:- | md5sum | cut -d' ' -f1
}
