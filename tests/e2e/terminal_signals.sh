#!/bin/sh
# Runs the real program in tmux and ends it from outside at the moments that
# matter: in the middle of output, at a prompt and at the menu. Each time the
# process must be gone within 1 s; where the terminal is left, its modes must
# be as before, the normal screen back and the cursor shown, and the shell
# must see the signal.
#
# Output is kept going by keys typed ahead: a coil of 10^7 turns in 10^4 rows
# redone and sketched hundreds of times, each sketch a full screen. Freezing
# the tmux server (SIGSTOP) then fills the terminal, so that the program
# waits inside a write until the server goes on: the middle of output, for
# certain and for as long as the test needs.
# Usage: terminal_signals.sh PATH-TO-LOADCOIL
set -eu

program=$(realpath "$1")
work=$(mktemp -d)
socket="loadcoil-signals-$$"

tm() { tmux -L "$socket" -f /dev/null "$@"; }
server=""
cleanup() {
  [ -z "$server" ] || kill -CONT "$server" 2> /dev/null || true
  tm kill-server 2> /dev/null || true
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
# The state of process $1 (R running, S waiting, T stopped, Z a zombie),
# nothing once it is gone.
state_of() { sed 's/.*) //' "/proc/$1/stat" 2> /dev/null | cut -c1; }
alive() {
  state=$(state_of "$1")
  [ -n "$state" ] && [ "$state" != Z ]
}
gone() { ! alive "$1"; }
# Whether process $1 waits inside a write (where the system call numbers are known).
case $(uname -m) in
  x86_64) write_call=1 ;;
  aarch64) write_call=64 ;;
  *) write_call="" ;;
esac
writing() {
  [ -n "$write_call" ] || return 1
  [ "$(cut -d' ' -f1 "/proc/$1/syscall" 2> /dev/null)" = "$write_call" ]
}

# Starts the program in a new session $1 at 80x25; $2 is a shell command put
# before it (for example to ignore SIGHUP). Sets $pid and $server.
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
  server=$(tm display -p '#{pid}')
  wait_until file_written "$work/$session.pid" || fail "$session: the program did not start"
  pid=$(cat "$work/$session.pid")
  wait_until screen_has "Antennenlänge (m)     ?" || fail "$session: no first prompt"
}

# Answers the first questions, types the redrawing ahead, and freezes the
# terminal once the program waits in a write. $midway says whether that was seen.
freeze_in_output() {
  tm send-keys -t "$session" 1 0 Enter 2 Enter 0 . 0 0 2 Enter 5 0 Enter \
    1 E 1 2 Enter 1 E 4 Enter
  wait_until screen_has "b=Bild" || fail "$session: no menu"
  tm send-keys -t "$session" b
  wait_until screen_has "││││││││││" || fail "$session: no sketch"
  redraw=$(printf 's1E12\r1E4\rb%.0s' $(seq 250))
  tm send-keys -t "$session" -l "$redraw"
  tm send-keys -t "$session" -l "$redraw"
  sleep 0.05
  kill -STOP "$server"
  midway=no
  timeout_ms=2000
  if wait_until writing "$pid"; then midway=yes; fi
  timeout_ms=10000
}
thaw() { kill -CONT "$server"; }

# Ends the process by "$@" (a tmux command or kill) and checks it is gone in 1 s.
end_by() {
  alive "$pid" || fail "$session: the program ended before it was asked to"
  "$@"
  timeout_ms=1000
  wait_until gone "$pid" || fail "$session: still running 1 s after: $*"
  timeout_ms=10000
}

# The terminal is left: the shell saw signal $1 (128 + its number), the
# modes are as before, and unless $2 = modes_only, the normal screen is back
# and the cursor shows.
check_terminal_left() {
  wait_until file_written "$work/$session.after" || fail "$session: the pane's shell did not go on"
  [ "$(cat "$work/$session.status")" = "$1" ] ||
    fail "$session: exit status $(cat "$work/$session.status"), not $1"
  cmp -s "$work/$session.before" "$work/$session.after" ||
    fail "$session: the terminal modes changed"
  [ "${2:-}" = modes_only ] ||
    [ "$(tm display -p -t "$session" '#{alternate_on} #{cursor_flag}')" = "0 1" ] ||
    fail "$session: the terminal is not back on its normal screen with the cursor shown"
}

# The window closes in the middle of output: the hang-up ends the program.
start closed ""
freeze_in_output
closed_midway=$midway
thaw
end_by tm kill-session -t closed

# The same with SIGHUP ignored: the vanished terminal itself ends it.
start closed_nohup "trap '' HUP;"
freeze_in_output
nohup_midway=$midway
thaw
end_by tm kill-session -t closed_nohup

# SIGTERM in the middle of output to a live terminal.
start term ""
freeze_in_output
term_midway=$midway
thaw
end_by kill -TERM "$pid"
check_terminal_left 143

# SIGTERM while the terminal takes no output at all: the program cannot
# finish its write, yet it ends, with the terminal modes put back.
start frozen ""
freeze_in_output
frozen_midway=$midway
end_by kill -TERM "$pid"
thaw
check_terminal_left 143 modes_only

# SIGTSTP in the middle of output stops the program at once with the terminal
# given back to the shell; fg continues it. A job control shell runs it,
# since the kernel does not stop an orphaned process group.
start stop "" job_control
freeze_in_output
stop_midway=$midway
thaw
kill -TSTP "$pid"
timeout_ms=1000
wait_until file_written "$work/stop.stopped" || fail "stop: not stopped 1 s after SIGTSTP"
timeout_ms=10000
cmp -s "$work/stop.before" "$work/stop.stopped" ||
  fail "stop: the terminal modes were not given back while stopped"
wait_until screen_has "b=Bild" || fail "stop: the dialogue did not go on after fg"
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

echo "seen waiting in a write before the end: window closed $closed_midway," \
  "window closed with SIGHUP ignored $nohup_midway, SIGTERM $term_midway," \
  "SIGTERM to a frozen terminal $frozen_midway, SIGTSTP $stop_midway"
echo "PASS"
