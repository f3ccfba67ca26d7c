#!/bin/sh
# Runs the real program in tmux at 80x25, types a 10 m whip on 3.6 MHz (2 mm
# wire, 50 ohm cable, coil former 10 cm by 5 cm) with real keys and compares
# the screens; checks the exit status, that the terminal modes are as before,
# and that the last dialogue stays in the terminal after the exit.
# Usage: terminal_example.sh PATH-TO-LOADCOIL
set -eu

program=$(realpath "$1")
expected=$(dirname "$(realpath "$0")")
work=$(mktemp -d)
. "$expected/tmux_pane.sh"

cat > "$work/pane.sh" << PANE
stty -g > "$work/modes-before"
"$program"
echo \$? > "$work/status"
stty -g > "$work/modes-after"
exec sleep 60
PANE
tm new-session -d -s t -x 80 -y 25 "env LANG=C.UTF-8 sh '$work/pane.sh'"

# The banner and the first question, waiting for its answer.
{ head -n 9 "$expected/ten_metre_whip_first_pass.txt"; echo "Antennenlänge (m)     ?"; } > "$work/start"
wait_for_screen t "$work/start"
[ "$(tm display -p -t t '#{cursor_x} #{cursor_y} #{cursor_flag}')" = "24 9 1" ] ||
  fail "the cursor does not wait visibly after the first prompt"

tm send-keys -t t 1 0 Enter 2 Enter 3 . 6 Enter 5 0 Enter 1 0 Enter 5 Enter
wait_for_screen t "$expected/ten_metre_whip_first_pass.txt"
[ "$(tm display -p -t t '#{cursor_flag}')" = 0 ] || fail "the cursor shows at the menu"

tm send-keys -t t b
wait_for_screen t "$expected/ten_metre_whip_sketch.txt"

tm send-keys -t t n
wait_for_file "$work/status"
wait_for_file "$work/modes-after"
[ "$(cat "$work/status")" = 0 ] || fail "exit status $(cat "$work/status")"
cmp -s "$work/modes-before" "$work/modes-after" || fail "the terminal modes changed"
[ "$(tm display -p -t t '#{alternate_on} #{cursor_flag}')" = "0 1" ] ||
  fail "the terminal is not back on its normal screen with the cursor shown"
wait_for_screen t "$expected/ten_metre_whip_final.txt"
echo "PASS"
