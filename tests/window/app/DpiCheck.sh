#!/usr/bin/env bash
# Runs the DPI layout test once at 96 and once at 144 dots per inch. Wine
# reads the density (LogPixels) when a process starts, for the whole prefix,
# so each run gets a prefix of its own: a hard-linked copy of the build's
# prefix with its own registry files. The shared prefix of the other tests
# never sees another density. The second run compares its layout with the
# first one's; the pictures of both runs stay in BUILD_DIR/dpi-check/shots.
#
#   DpiCheck.sh TEST_PROGRAM
set -u
program=$1
eval "$("$WINE_RUN" --env)"
base=$WINEPREFIX
work="$BUILD_DIR/dpi-check"
rm -rf "$work"
mkdir -p "$work/shots"

winpath() { local p=${1//\//\\}; echo "Z:$p"; }

status=0
baseline=""
for dpi in 96 144; do
    prefix="$work/prefix-$dpi"
    # Hard links for the prefix's files, which a run only reads; real copies
    # of the registry, which it writes.
    cp -al "$base" "$prefix" || exit 1
    rm -f "$prefix"/*.reg
    cp "$base"/*.reg "$prefix"/ || exit 1
    export WINEPREFIX=$prefix
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
    layout="$work/layout-$dpi.txt"
    STRIXON_DPI=$dpi STRIXON_DPI_LAYOUT=$(winpath "$layout") STRIXON_DPI_SHOTS="$(winpath "$work/shots")\\" \
        STRIXON_DPI_BASELINE=${baseline:+$(winpath "$baseline")} wine "$program" >"$work/run-$dpi.log" 2>&1
    rc=$?
    cat "$work/run-$dpi.log"
    wineserver -k 2>/dev/null
    wineserver -w 2>/dev/null
    rm -rf "$prefix"
    if [ $rc -ne 0 ]; then
        echo "DpiCheck: the run at $dpi dpi failed" >&2
        status=1
    fi
    if [ ! -s "$layout" ]; then
        echo "DpiCheck: the run at $dpi dpi wrote no layout" >&2
        status=1
    fi
    baseline=$layout
done
shots=$(ls "$work/shots" | wc -l)
if [ "$shots" -lt 20 ]; then
    echo "DpiCheck: only $shots pictures taken" >&2
    status=1
fi
exit $status
