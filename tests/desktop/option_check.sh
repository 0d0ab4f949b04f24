#!/bin/sh
# Options that would cost a player something are tamed, not obeyed: a window larger than
# the screen is cut to it, and a screenshot aimed at a file that is not a PNG leaves that
# file as it was. Usage: option_check.sh PROGRAM WORKDIR
set -eu
program=$1 work=$2
rm -rf "$work"
mkdir -p "$work/documents"
status=0
SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1280x1024x24" "$program" --documents "$work/documents" \
    --frames 30 --window 16384x16384 --screenshot "$work/documents/taglines.sqlite" >"$work/console.txt" 2>&1 ||
    status=$?
cat "$work/console.txt"
fail() { echo "option_check: $1"; exit 1; }
grep -q "Window 16384x16384 does not fit the usable display area 1280x1024; using 1280x1024" "$work/console.txt" ||
    fail "the window was not cut to the screen"
grep -q "Screenshot refused: .*taglines.sqlite\" is there and is not a PNG file" "$work/console.txt" ||
    fail "the screenshot was not refused"
head -c 15 "$work/documents/taglines.sqlite" | grep -q "SQLite format 3" || fail "taglines.sqlite was overwritten"
[ "$status" -eq 1 ] || fail "a refused screenshot should end with status 1, not $status"
echo "option_check: passed"
