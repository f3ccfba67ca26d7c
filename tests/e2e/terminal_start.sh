#!/bin/sh
# Starts the real program in tmux as users do: with standard output
# redirected (the dialogue on the terminal, the final screen in the file),
# with a UTF-8 locale that is not installed, in the C locale with and without
# --utf8, and up to an error stop, which ends with exit status 1.
# Usage: terminal_start.sh PATH-TO-LOADCOIL
set -eu

program=$(realpath "$1")
expected=$(dirname "$(realpath "$0")")
work=$(mktemp -d)
. "$expected/tmux_pane.sh"

# The banner and the first question, waiting for its answer.
{ head -n 9 "$expected/ten_metre_whip_first_pass.txt"; echo "Antennenlänge (m)     ?"; } > "$work/start"

# Standard output redirected: the dialogue runs on the terminal all the same.
start_pane redirected "LANG=C.UTF-8 sh -c '\"$program\" > \"$work/out.txt\"; echo \$? > \"$work/redirected\"; exec sleep 60'"
wait_for_screen redirected "$work/start"
tm send-keys -t redirected 1 0 Enter 2 Enter 3 . 6 Enter 5 0 Enter 1 0 Enter 5 Enter
wait_for_screen redirected "$expected/ten_metre_whip_first_pass.txt"
tm send-keys -t redirected n
wait_for_file "$work/redirected"
[ "$(cat "$work/redirected")" = 0 ] || fail "redirected: exit status $(cat "$work/redirected")"
{ tail -n +3 "$expected/ten_metre_whip_first_pass.txt"; echo; echo "und tschüß"; } > "$work/final"
diff "$work/final" "$work/out.txt" >&2 || fail "redirected: the file does not hold the final screen"

# A UTF-8 locale that is not installed, and the C locale with --utf8: still UTF-8.
missing=de_DE.UTF-8
locale -a 2>/dev/null | grep -qix 'de_DE.utf-\{0,1\}8' && missing=xx_XX.UTF-8
start_pane missing "LANG=$missing \"$program\""
wait_for_screen missing "$work/start"
start_pane forced "LANG=C \"$program\" --utf8"
wait_for_screen forced "$work/start"

# A real non-UTF-8 locale keeps the ASCII look-alikes.
start_pane ascii "LANG=C \"$program\""
tries=0
until screen ascii | grep -qx 'Antennenlange (m)     ?'; do
  tries=$((tries + 1))
  [ $tries -lt 500 ] || fail "the C locale does not show the ASCII prompt"
  sleep 0.02
done

# An error stop at the terminal: its message stays, the exit status is 1.
start_pane stopped "LANG=C.UTF-8 sh -c '\"$program\"; echo \$? > \"$work/stopped\"; exec sleep 60'"
wait_for_screen stopped "$work/start"
tm send-keys -t stopped 1 0 Enter 2 Enter 0 Enter 5 0 Enter
wait_for_file "$work/stopped"
[ "$(cat "$work/stopped")" = 1 ] || fail "error stop: exit status $(cat "$work/stopped")"
screen stopped | grep -qx 'Error 11 at pgm-ctr: 256' || fail "error stop: the message is gone"
echo "PASS"
