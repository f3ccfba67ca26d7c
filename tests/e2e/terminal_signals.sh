#!/bin/sh
# Runs the real program in tmux and ends it from outside at the moments that
# matter: in the middle of a sketch that keeps it drawing for a long time, at
# a prompt and at the menu. Each time the process must be gone within 1 s,
# and where the terminal is left, its modes must be as before, the normal
# screen back and the cursor shown, and the shell must see the signal.
# Usage: terminal_signals.sh PATH-TO-LOADCOIL
set -eu

program=$(realpath "$1")
work=$(mktemp -d)
socket="loadcoil-signals-$$"

tm() { tmux -L "$socket" -f /dev/null "$@"; }
cleanup() {
  tm kill-server 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

command -v tmux > /dev/null || fail "tmux is not installed"

now_ms() { echo $(($(date +%s%N) / 1000000)); }

# Polls until command "$@" succeeds, for at most $timeout_ms.
timeout_ms=10000
wait_until() {
  deadline=$(($(now_ms) + timeout_ms))
  while ! "$@"; do
    [ "$(now_ms)" -lt "$deadline" ] || return 1
    sleep 0.02
  done
}

screen_has() { tm capture-pane -p -t "$session" | grep -q -- "$1"; }
file_written() { [ -s "$1" ]; }
# The state of process $1 (R running, D writing, S waiting, T stopped, Z a
# zombie), nothing once it is gone.
state_of() { sed 's/.*) //' "/proc/$1/stat" 2> /dev/null | cut -c1; }
alive() {
  state=$(state_of "$1")
  [ -n "$state" ] && [ "$state" != Z ]
}
gone() { ! alive "$1"; }
# Whether process $1 is computing or writing rather than waiting for a key.
busy() {
  state=$(state_of "$1")
  [ "$state" = R ] || [ "$state" = D ]
}

# Starts the program in a new session $1 at 80x25; $2 is a shell command put
# before it (for example to ignore SIGHUP). Its pid lands in $work/$1.pid.
# With $3 = job_control a job control shell runs it as its foreground job,
# notes the terminal modes in $work/$1.stopped when it stops, and continues it.
start() {
  session=$1
  cat > "$work/$session.sh" << PANE
stty -g > "$work/$session.before"
sh -c '$2 echo \$\$ > "$work/$session.pid"; exec "$program"'
status=\$?
if [ \$status = 148 ]; then
  stty -g > "$work/$session.stopped"
  fg > /dev/null
  status=\$?
fi
echo \$status > "$work/$session.status"
stty -g > "$work/$session.after"
exec sleep 60
PANE
  shell="sh"
  [ "${3:-}" = job_control ] && shell="bash -m"
  tm new-session -d -s "$session" -x 80 -y 25 "env LANG=C.UTF-8 $shell '$work/$session.sh'"
  wait_until file_written "$work/$session.pid" || fail "$session: the program did not start"
  pid=$(cat "$work/$session.pid")
  wait_until screen_has "Antennenlänge (m)     ?" || fail "$session: no first prompt"
}

# A coil of 10^7 turns in 10^4 rows, drawn one turn at a time; waits until the
# sketch has begun and the program is busy drawing it.
start_long_sketch() {
  tm send-keys -t "$session" 1 0 Enter 2 Enter 0 . 0 0 2 Enter 5 0 Enter \
    1 E 1 2 Enter 1 E 4 Enter
  wait_until screen_has "b=Bild" || fail "$session: no menu"
  tm send-keys -t "$session" b
  wait_until screen_has "││││││││││" || fail "$session: the sketch did not begin"
  sleep 0.3
  timeout_ms=300
  if wait_until busy "$pid"; then
    midway=yes
  else
    midway=no  # the sketch was drawn before the end came
  fi
  timeout_ms=10000
}

# Ends the process by "$@" (a tmux command or kill) and checks it is gone in 1 s.
end_by() {
  alive "$pid" || fail "$session: the program ended before it was asked to"
  "$@"
  timeout_ms=1000
  wait_until gone "$pid" || fail "$session: still running 1 s after: $*"
  timeout_ms=10000
}

# The terminal is left: the shell saw the signal, the modes are as before,
# the normal screen is back and the cursor shows.
check_terminal_left() {
  wait_until file_written "$work/$session.after" || fail "$session: the pane's shell did not go on"
  [ "$(cat "$work/$session.status")" = "$1" ] ||
    fail "$session: exit status $(cat "$work/$session.status"), not $1"
  cmp -s "$work/$session.before" "$work/$session.after" ||
    fail "$session: the terminal modes changed"
  [ "$(tm display -p -t "$session" '#{alternate_on} #{cursor_flag}')" = "0 1" ] ||
    fail "$session: the terminal is not back on its normal screen with the cursor shown"
}

# The window closes while the sketch is drawn: the hang-up ends the program.
start closed ""
start_long_sketch
closed_midway=$midway
end_by tm kill-session -t closed

# The same with SIGHUP ignored: the vanished terminal itself ends it.
start closed_nohup "trap '' HUP;"
start_long_sketch
nohup_midway=$midway
end_by tm kill-session -t closed_nohup

# SIGTERM while the sketch is drawn.
start term ""
start_long_sketch
term_midway=$midway
end_by kill -TERM "$pid"
check_terminal_left 143

# SIGTSTP while the sketch is drawn stops it at once with the terminal given
# back to the shell; fg continues it and the drawing goes on. A job control
# shell runs it, since the kernel does not stop an orphaned process group.
start stop "" job_control
start_long_sketch
stop_midway=$midway
kill -TSTP "$pid"
timeout_ms=1000
wait_until file_written "$work/stop.stopped" || fail "stop: not stopped 1 s after SIGTSTP"
timeout_ms=10000
cmp -s "$work/stop.before" "$work/stop.stopped" ||
  fail "stop: the terminal modes were not given back while stopped"
if [ "$stop_midway" = yes ]; then
  wait_until busy "$pid" || fail "stop: the drawing did not go on after fg"
fi
end_by kill -TERM "$pid"
check_terminal_left 143

# SIGHUP at a prompt, SIGINT at the menu.
start hup ""
end_by kill -HUP "$pid"
check_terminal_left 129

start int ""
tm send-keys -t int 1 0 Enter 2 Enter 3 . 6 Enter 5 0 Enter 1 0 Enter 5 Enter
wait_until screen_has "b=Bild" || fail "int: no menu"
end_by kill -INT "$pid"
check_terminal_left 130

echo "ended in the middle of the sketch: window closed $closed_midway," \
  "window closed with SIGHUP ignored $nohup_midway, SIGTERM $term_midway, SIGTSTP $stop_midway"
echo "PASS"
