#!/usr/bin/env bash
# Earlier versions as a user meets them: two applies from the lighting page
# leave the config.ini of the first in Backups\ of the data folder.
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
newest=$(ls "$data/Backups" | grep '^config ' | sort | tail -n 1)
[ "$(md5sum <"$data/Backups/$newest")" = "$first" ] || fail "the newest version is not the first apply's config.ini"
echo "versions: 1 passed, 0 failed"
