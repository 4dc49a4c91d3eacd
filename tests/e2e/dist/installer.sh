#!/usr/bin/env bash
# The distributable as a user meets it: the installer run silently, the
# program started from the folder it installed and closed again, and the
# uninstaller taking away what was installed and nothing of the user's.
set -u
fail=0
check() { # description, then a command that must succeed
    local what="$1"; shift
    if "$@"; then echo "ok: $what"; else echo "FAIL: $what"; fail=1; fi
}
# Polls a command for up to $1 seconds.
wait_for() {
    local seconds=$1; shift
    local end=$((SECONDS + seconds))
    while [ $SECONDS -lt $end ]; do
        "$@" && return 0
        sleep 0.1
    done
    "$@"
}
missing() { [ ! -e "$1" ]; }
program_ended() { ! kill -0 "$program_pid" 2>/dev/null; }

TITLE=Strixon_Driver_Config
UNINSTALL_KEY='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Strixon'
# A shortcut would otherwise also reach the desktop menus of this machine.
export WINEDLLOVERRIDES="mscoree=;mshtml=;winemenubuilder.exe=d"
eval "$("$WINE_RUN" --env)"
drive_c="$WINEPREFIX/drive_c"
program_dir="$drive_c/Program Files/Strixon"
program_win='C:\Program Files\Strixon'
menu_dir="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Strixon"
shortcut="$menu_dir/Strixon.lnk"
data_dir="$drive_c/users/$(id -un)/AppData/Roaming/Qarvo Strixon"

tmp=$(mktemp -d "$BUILD_DIR/e2e-dist.XXXXXX")
program_pid=""
# The prefix is shared with the other tests: whatever data folder was there
# comes back afterwards, and a failed run leaves no installation behind.
cleanup() {
    if [ -n "$program_pid" ] && kill -0 "$program_pid" 2>/dev/null; then
        "$WINE_RUN" "$BUILD_DIR/tests/CloseWindow.exe" "$TITLE" >/dev/null 2>&1
        wait_for 30 program_ended
    fi
    rm -rf "$program_dir" "$menu_dir"
    "$WINE_RUN" reg delete "$UNINSTALL_KEY" /f >/dev/null 2>&1
    rm -rf "$data_dir"
    [ -d "$tmp/data-before" ] && mv "$tmp/data-before" "$data_dir"
    rm -rf "$tmp"
}
trap cleanup EXIT
rm -rf "$program_dir" "$menu_dir"
"$WINE_RUN" reg delete "$UNINSTALL_KEY" /f >/dev/null 2>&1
[ -e "$data_dir" ] && mv "$data_dir" "$tmp/data-before"

# The test builds its own copy, so that it also covers the driver.
"$SOURCE_DIR/dist/make-dist" "$BUILD_DIR" "$tmp/out" >"$tmp/make-dist.log" 2>&1
rc=$?
check "make-dist succeeds" test $rc -eq 0
[ $rc -eq 0 ] || { cat "$tmp/make-dist.log"; exit 1; }
setup=$(ls "$tmp"/out/Strixon-*-setup.exe 2>/dev/null | head -n 1)
zipfile=$(ls "$tmp"/out/Strixon-*.zip 2>/dev/null | head -n 1)
version=$(tr -d ' \r\n' <"$SOURCE_DIR/dist/VERSION")
check "both files carry the version" test "$setup" = "$tmp/out/Strixon-$version-setup.exe" -a \
    "$zipfile" = "$tmp/out/Strixon-$version.zip"

# What ships: the two programs, the hook library, the first-run defaults and
# the skin and help folders whole; not the developer tools.
shipped() {
    (cd "$1" && for f in StrixonCfg.exe OSD.exe Tapline.dll config.ini macrolist.ini; do echo "$f"; done &&
        find skins Help -type f) | LC_ALL=C sort
}
shipped "$BIN_DIR" >"$tmp/expected"
unzip -Z1 "$zipfile" | grep -v '/$' | sed 's|^Strixon/||' | LC_ALL=C sort >"$tmp/zipped"
check "the zip holds exactly the shipped files below Strixon/" diff "$tmp/expected" "$tmp/zipped"

"$WINE_RUN" "$setup" /S; rc=$?
check "the silent installer exits 0" test $rc -eq 0
(cd "$program_dir" && find . -type f | sed 's|^\./||' | grep -vx Uninstall.exe | LC_ALL=C sort) >"$tmp/installed"
check "the program folder holds exactly the shipped files" diff "$tmp/expected" "$tmp/installed"
check "and the uninstaller" test -f "$program_dir/Uninstall.exe"
check "the defaults are the build's" cmp -s "$BIN_DIR/config.ini" "$program_dir/config.ini"
check "the Start-menu shortcut starts the installed program" \
    grep -qaF "$program_win\\StrixonCfg.exe" "$shortcut"
uninstall_string=$("$WINE_RUN" reg query "$UNINSTALL_KEY" /v UninstallString 2>/dev/null)
check "the uninstall key names the uninstaller" grep -qF "\"$program_win\\Uninstall.exe\"" <<<"$uninstall_string"
display_version=$("$WINE_RUN" reg query "$UNINSTALL_KEY" /v DisplayVersion 2>/dev/null)
check "and the version" grep -qE "DisplayVersion +REG_SZ +$version" <<<"$display_version"

# Started from its own folder, the program finds its skins there (the window
# takes the size of the main skin) and sets up the data folder from the
# installed defaults.
(cd "$program_dir" && exec "$WINE_RUN" "$program_win\\StrixonCfg.exe") &
program_pid=$!
find_window() { xdotool search --onlyvisible --name "^$TITLE\$" 2>/dev/null | head -n 1; }
window_shown() { test -n "$(find_window)"; }
wait_for 60 window_shown
window=$(find_window)
check "the installed program shows its window" test -n "$window"
geometry=$(xdotool getwindowgeometry --shell "$window" 2>/dev/null | grep -E '^(WIDTH|HEIGHT)=' | tr '\n' ' ')
skin_size=$(identify -format 'WIDTH=%w HEIGHT=%h ' "$program_dir/skins/main_normal.png")
check "with the size of the installed main skin ($skin_size)" test "$geometry" = "$skin_size"
check "the program made its data folder from the installed defaults" \
    cmp -s "$program_dir/config.ini" "$data_dir/config.ini"

# Closing discards: nothing is written at exit.
snapshot() { (cd "$data_dir" && find . -printf '%p %s %T@\n' | LC_ALL=C sort && find . -type f -exec md5sum {} + | LC_ALL=C sort); }
snapshot >"$tmp/data-open"
"$WINE_RUN" "$BUILD_DIR/tests/CloseWindow.exe" "$TITLE"; rc=$?
check "WM_CLOSE reaches the window" test $rc -eq 0
wait_for 30 program_ended
check "the program ends after WM_CLOSE" program_ended
wait "$program_pid"; rc=$?
program_pid=""
check "and exits 0" test $rc -eq 0
snapshot >"$tmp/data-closed"
check "closing wrote nothing into the data folder" diff "$tmp/data-open" "$tmp/data-closed"
echo "my macro" >"$data_dir/Macros/Kept.ini"

# The uninstaller copies itself away and returns at once; removing its key
# is the last thing it does.
key_gone() { ! "$WINE_RUN" reg query "$UNINSTALL_KEY" >/dev/null 2>&1; }
"$WINE_RUN" "$program_win\\Uninstall.exe" /S; rc=$?
check "the silent uninstaller starts" test $rc -eq 0
wait_for 30 key_gone
check "the uninstall key is gone" key_gone
check "the program folder is gone" missing "$program_dir"
check "the shortcut and its menu folder are gone" missing "$menu_dir"
check "the data folder stays, with the user's files" test -f "$data_dir/config.ini" -a -f "$data_dir/Macros/Kept.ini"

# Without a roaming folder the program keeps its data beside itself; then
# the settings there are the user's, and only the shipped files go.
"$WINE_RUN" "$setup" /S; rc=$?
check "a second install exits 0" test $rc -eq 0
mkdir -p "$program_dir/Macros"
echo "my macro" >"$program_dir/Macros/Kept.ini"
echo "; changed" >>"$program_dir/config.ini"
cp "$program_dir/config.ini" "$tmp/config-changed.ini"
"$WINE_RUN" "$program_win\\Uninstall.exe" /S; rc=$?
check "its uninstaller starts" test $rc -eq 0
wait_for 30 key_gone
check "and finishes" key_gone
(cd "$program_dir" && find . -type f | sed 's|^\./||' | LC_ALL=C sort | tr '\n' ' ') >"$tmp/left"
check "it leaves the user's data in the program folder and nothing shipped" \
    test "$(cat "$tmp/left")" = "Macros/Kept.ini config.ini macrolist.ini "
check "the settings there unchanged" cmp -s "$tmp/config-changed.ini" "$program_dir/config.ini"

exit $fail
