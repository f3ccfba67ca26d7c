#!/bin/sh
# Runs every session of the folder $1 through each of the given programs in
# transcript mode and requires byte-identical output and the same exit
# status from all of them. Each program is one argument, a command with its
# emulator if it needs one ("qemu-aarch64 -L /usr/aarch64-linux-gnu build/loadcoil").
# Sessions run in parallel, one per processor. Prints each difference and a
# closing "N passed, N failed" line.
# Usage: same_transcripts.sh FOLDER PROGRAM...
set -u

if [ "$1" = --one ]; then
  # One session: $2 is its keys file, the programs follow.
  keys=$2
  shift 2
  work=$(mktemp -d)
  first=
  verdict=PASS
  i=0
  for program in "$@"; do
    i=$((i + 1))
    status=0
    $program < "$keys" > "$work/$i" 2>&1 || status=$?
    echo "exit status $status" >> "$work/$i"
    if [ -z "$first" ]; then
      first=$work/$i
    elif ! cmp -s "$first" "$work/$i"; then
      verdict=DIFFERS
      echo "DIFFERS $(basename "$keys" .keys): $program" >&2
      diff "$first" "$work/$i" | head -n 8 >&2
    fi
  done
  rm -rf "$work"
  echo "$verdict"
  exit 0
fi

folder=$1
shift
results=$(mktemp)
trap 'rm -f "$results"' EXIT
ls "$folder"/*.keys | xargs -P "$(nproc)" -I{} sh "$0" --one {} "$@" > "$results"
passed=$(grep -c '^PASS$' "$results")
failed=$(grep -c '^DIFFERS$' "$results")
echo "transcripts: $passed passed, $failed failed"
[ "$failed" -eq 0 ] && [ "$passed" -gt 0 ]
