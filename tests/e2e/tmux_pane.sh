# Helpers for end-to-end scripts that drive the program in tmux panes at 80x25.
# Source it after setting $work (a scratch folder); it sets up its own tmux
# server and removes it and $work on exit.

socket="loadcoil-e2e-$$"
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

# Starts pane $1 with the shell command $2 in an environment without locale settings.
start_pane() {
  tm new-session -d -s "$1" -x 80 -y 25 "env -u LC_ALL -u LC_CTYPE -u LANG $2"
}

# The rows of pane $1, trailing blanks trimmed by tmux, trailing empty rows dropped.
screen() {
  tm capture-pane -p -t "$1" | awk '{ row[NR] = $0 } length($0) > 0 { last = NR }
    END { for (i = 1; i <= last; i++) print row[i] }'
}

# Polls until pane $1 shows exactly the rows of file $2, for at most 10 s.
wait_for_screen() {
  tries=0
  while [ $tries -lt 500 ]; do
    screen "$1" > "$work/screen"
    if cmp -s "$work/screen" "$2"; then return 0; fi
    tries=$((tries + 1))
    sleep 0.02
  done
  diff "$2" "$work/screen" >&2 || true
  fail "pane $1 did not show $(basename "$2")"
}

# Polls until file $1 exists and is not empty, for at most 10 s.
wait_for_file() {
  tries=0
  while [ ! -s "$1" ] && [ $tries -lt 500 ]; do
    tries=$((tries + 1))
    sleep 0.02
  done
  [ -s "$1" ] || fail "$(basename "$1") was not written"
}
