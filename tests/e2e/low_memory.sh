#!/bin/sh
# Runs example 1 through a pipe under ever larger limits of the address space
# (ulimit -v, 16 KiB apart) until it has worked several times in a row. Below
# that, every run must either fail in the dynamic loader (status 127), before
# the program runs, or say "loadcoil: out of memory" with status 2: never a
# crash, another message, or a wrong result. Skipped (77) where the program
# cannot run under a 64 MiB limit at all, as in a sanitizer build.
# Usage: low_memory.sh PATH-TO-LOADCOIL
set -u

program=$1
expected=$(dirname "$(realpath "$0")")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

{ tail -n +3 "$expected/ten_metre_whip_first_pass.txt"; echo; echo "und tschüß"; } > "$work/expected"
printf 'loadcoil: out of memory\n' > "$work/out-of-memory"

# Runs the example under a limit of $1 KiB; the exit status goes to $work/status.
run_limited() {
  (
    ulimit -v "$1" || exit 99
    printf '10\n2\n3.6\n50\n10\n5\nn' | "$program" > "$work/output" 2> "$work/errors"
    echo $? > "$work/status"
  ) 2> /dev/null
}

succeeded() {
  [ "$(cat "$work/status")" = 0 ] && cmp -s "$work/output" "$work/expected" && [ ! -s "$work/errors" ]
}

run_limited 65536
succeeded || { echo "SKIP: the program does not run under a 64 MiB limit"; exit 77; }

limit=2048
in_a_row=0
reported=0
while [ $in_a_row -lt 8 ] && [ $limit -le 65536 ]; do
  run_limited $limit
  status=$(cat "$work/status")
  if succeeded; then
    in_a_row=$((in_a_row + 1))
  else
    in_a_row=0
    case $status in
      127) ;;
      2)
        cmp -s "$work/errors" "$work/out-of-memory" || {
          echo "FAIL: at $limit KiB status 2 with:" >&2
          cat "$work/errors" >&2
          exit 1
        }
        reported=$((reported + 1))
        ;;
      *)
        echo "FAIL: at $limit KiB status $status with:" >&2
        cat "$work/errors" >&2
        exit 1
        ;;
    esac
  fi
  limit=$((limit + 16))
done
[ $reported -gt 0 ] || { echo "FAIL: no limit made the program report the lack of memory" >&2; exit 1; }
echo "PASS: $reported limits reported as out of memory, working from $((limit - 8 * 16)) KiB"
