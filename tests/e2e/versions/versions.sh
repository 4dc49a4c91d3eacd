#!/usr/bin/env bash
# Earlier versions as a user meets them: two applies from the lighting page
# leave the config.ini of the first in Backups\ of the data folder, and a
# start that finds config.ini cut short offers the newest whole version.
set -u
source "$SOURCE_DIR/tests/e2e/lib/user.sh"
E2E_NAME="versions"
SHOT="$work/failed.png"
rm -rf "$data/Backups"
start_simulator
start_program
config="$data/config.ini"
apply_button=3
versions() { ls "$data/Backups" 2>/dev/null | grep -c '^config [0-9-]* [0-9-]*\( ([0-9]*)\)\?\.ini$'; }

click_item "$wid" skin_main BUTTONPOS 12
click_at "$wid" "$(swatch_item 27)"
click_item "$wid" skin_main BUTTONPOS "$apply_button"
wait_until grep -qs "^SUMMARY n=1 " "$work/sim.log" || fail "the first apply reached no driver host"
first=$(md5sum <"$config")
[ "$(versions)" = 1 ] || fail "the first apply kept $(versions) versions of the shipped config.ini, not 1"

click_at "$wid" "$(swatch_item 8)"
click_item "$wid" skin_main BUTTONPOS "$apply_button"
wait_until grep -qs "^SUMMARY n=2 " "$work/sim.log" || fail "the second apply reached no driver host"
[ "$(versions)" = 2 ] || fail "two applies kept $(versions) versions, not 2"
kept_first=""
for v in "$data"/Backups/config\ *.ini; do
    [ "$(md5sum <"$v")" = "$first" ] && kept_first=$v
done
[ -n "$kept_first" ] || fail "no version holds the first apply's config.ini"

close_program
size=$(stat -c %s "$config")
head -c $((size / 2)) "$config" >"$work/cut.ini"
cp "$work/cut.ini" "$config"
"$WINE_RUN" "$BIN_DIR/StrixonCfg.exe" >/dev/null 2>&1 &
cfg=$!
# The question comes before the main window.
answer_warning "" 1
wait_until main_window_shown || fail "no main window after the question"
[ "$(md5sum <"$config")" = "$first" ] || fail "config.ini is not the newest whole version"
cmp -s "$data/Backups/damaged config.ini" "$work/cut.ini" || fail "the damaged config.ini was not kept"
echo "versions: 2 passed, 0 failed"
