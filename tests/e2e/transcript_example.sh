#!/bin/sh
# Runs the real program on a pipe with a 10 m whip on 3.6 MHz: it must write
# the finished dialogue, ending with the goodbye, to standard output and exit
# with 0.
# Usage: transcript_example.sh PATH-TO-LOADCOIL
set -eu

expected=$(dirname "$(realpath "$0")")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The goodbye scrolls the first pass up by two rows.
{ tail -n +3 "$expected/ten_metre_whip_first_pass.txt"; echo; echo "und tschüß"; } > "$work/expected"

status=0
printf '10\n2\n3.6\n50\n10\n5\nn' | "$1" > "$work/output" 2> "$work/errors" || status=$?
[ "$status" = 0 ] || { echo "FAIL: exit status $status" >&2; exit 1; }
[ ! -s "$work/errors" ] || { echo "FAIL: wrote to standard error:" >&2; cat "$work/errors" >&2; exit 1; }
diff "$work/expected" "$work/output" >&2 || { echo "FAIL: the dialogue differs" >&2; exit 1; }
echo "PASS"
