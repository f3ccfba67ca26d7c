#!/bin/sh
# Runs every session of the folder $1 through each of the given programs in
# transcript mode and requires byte-identical output and the same exit
# status from all of them. Each program is one argument, a command with its
# emulator if it needs one ("qemu-aarch64 -L /usr/aarch64-linux-gnu build/loadcoil").
# Prints a line per difference and a closing "N passed, N failed" line.
# Usage: same_transcripts.sh FOLDER PROGRAM...
set -u
folder=$1
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

passed=0
failed=0
for keys in "$folder"/*.keys; do
  name=$(basename "$keys" .keys)
  i=0
  same=yes
  for program in "$@"; do
    i=$((i + 1))
    status=0
    $program < "$keys" > "$work/$i.out" 2>&1 || status=$?
    echo "exit status $status" >> "$work/$i.out"
    if [ $i -gt 1 ] && ! cmp -s "$work/1.out" "$work/$i.out"; then
      same=no
      echo "DIFFERS: $name: $program" >&2
      diff "$work/1.out" "$work/$i.out" | head -n 8 >&2
    fi
  done
  if [ $same = yes ]; then passed=$((passed + 1)); else failed=$((failed + 1)); fi
done
echo "transcripts: $passed passed, $failed failed"
[ $failed -eq 0 ]
