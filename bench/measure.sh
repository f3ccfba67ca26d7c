#!/bin/sh
# Measures the terminal platform on a real terminal (tmux) and prints figures:
# idle CPU at the menu, bytes sent per echoed digit, time to the first prompt,
# peak RSS, and how fast the process is gone when its terminal goes away.
# Usage: bench/measure.sh [PATH-TO-LOADCOIL]   (default: build/loadcoil)
set -eu

program=$(realpath "${1:-build/loadcoil}")
work=$(mktemp -d)
socket="loadcoil-bench-$$"

tm() { tmux -L "$socket" -f /dev/null "$@"; }
cleanup() {
  tm kill-server 2> /dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

now_ms() { echo $(($(date +%s%N) / 1000000)); }

# Starts a fresh 80x25 session running the shell command $1; its process id
# goes to $work/pid (the command may exec the program to keep it).
start() {
  tm kill-server 2> /dev/null || true
  rm -f "$work/pid"
  printf 'echo $$ > "%s/pid"\n%s\n' "$work" "$1" > "$work/pane.sh"
  tm new-session -d -s t -x 80 -y 25 "env LANG=C.UTF-8 sh '$work/pane.sh'"
}

# Polls the pane until it shows the text $1, for at most 10 s.
wait_for_text() {
  tries=0
  until tm capture-pane -p -t t | grep -qF -- "$1"; do
    tries=$((tries + 1))
    [ $tries -lt 1000 ] || { echo "timed out waiting for: $1" >&2; exit 1; }
    sleep 0.01
  done
}

# Waits until file $1 stops growing.
wait_until_still() {
  last=-1
  size=$(stat -c %s "$1")
  while [ "$size" != "$last" ]; do
    last=$size
    sleep 0.1
    size=$(stat -c %s "$1")
  done
}

type_example() {
  tm send-keys -t t 1 0 Enter 2 Enter 3 . 6 Enter 5 0 Enter 1 0 Enter 5 Enter
  wait_for_text "Noch eine Berechnung?"
}

cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

# 1. Processor time while the menu waits for 10 s.
start "exec '$program'"
wait_for_text "Antennenl"
type_example
pid=$(cat "$work/pid")
ticks_before=$(cpu_ticks "$pid")
switches_before=$(awk '/^voluntary_ctxt_switches/ { print $2 }' "/proc/$pid/status")
sleep 10
ticks_after=$(cpu_ticks "$pid")
switches_after=$(awk '/^voluntary_ctxt_switches/ { print $2 }' "/proc/$pid/status")
hz=$(getconf CLK_TCK)
idle_cpu=$(awk -v t=$((ticks_after - ticks_before)) -v hz="$hz" 'BEGIN { printf "%.2f", 100 * t / hz / 10 }')
wakeups=$(((switches_after - switches_before) / 10))

# 2. Bytes written to the terminal per echoed digit, counted by script(1).
start "script -q -f --timing='$work/timing' -c '$program' '$work/typescript'"
wait_for_text "Antennenl"
wait_until_still "$work/typescript"
size_before=$(stat -c %s "$work/typescript")
typed=""
for digit in 1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 6 7 8 9 0; do
  typed="$typed$digit"
  tm send-keys -t t "$digit"
  wait_for_text "? $typed"
done
wait_until_still "$work/typescript"
size_after=$(stat -c %s "$work/typescript")
per_digit=$(awk -v b=$((size_after - size_before)) 'BEGIN { printf "%.1f", b / 20 }')

# 3. Time from start to the first prompt, from script(1)'s timing log: the
#    first "?" that is not part of an escape sequence ends the prompt.
start_ms() {
  # The typescript starts with one header line that the timing log does not count.
  offset=$(perl -0777 -ne 's/^[^\n]*\n//; print $-[0] if /(?<!\e\[)\?/' "$work/typescript")
  awk -v want=$((offset + 1)) '{ t += $1; n += $2; if (n >= want) { printf "%.1f", t * 1000; exit } }' \
    "$work/timing"
}
startups=""
for run in 1 2 3 4 5; do
  rm -f "$work/typescript" "$work/timing"
  start "script -q -f --timing='$work/timing' -c '$program' '$work/typescript'"
  wait_for_text "Antennenl"
  startups="$startups $(start_ms)"
done
startup=$(echo "$startups" | tr ' ' '\n' | sed '/^$/d' | sort -n | awk '{ v[NR] = $1 } END { printf "median %s, max %s", v[int((NR + 1) / 2)], v[NR] }')

# 4. Peak resident set size over a whole run (example 1, the sketch, "n").
start "/usr/bin/time -f %M -o '$work/rss' '$program'; exec sleep 60"
wait_for_text "Antennenl"
type_example
tm send-keys -t t b
wait_for_text "Speisepunkt ="
tm send-keys -t t n
tries=0
while [ ! -s "$work/rss" ] && [ $tries -lt 500 ]; do tries=$((tries + 1)); sleep 0.02; done
rss_kb=$(cat "$work/rss")

# 5. Time until the process is gone once its tmux session is killed.
start "exec '$program'"
wait_for_text "Antennenl"
pid=$(cat "$work/pid")
killed=$(now_ms)
tm kill-session -t t
# A zombie has ended; reaping it is its parent's business.
while [ -e "/proc/$pid" ] && [ "$(awk '{ print $3 }' "/proc/$pid/stat" 2> /dev/null)" != Z ]; do
  sleep 0.001
done
gone_ms=$(($(now_ms) - killed))

echo "loadcoil on tmux $(tmux -V | cut -d' ' -f2), 80x25, LANG=C.UTF-8"
echo "idle CPU at the menu over 10 s:  $idle_cpu % of a core, $wakeups wakeups/s  (goal <= 1 %)"
echo "bytes written per echoed digit:  $per_digit  (goal <= 8)"
echo "start to the first prompt:       $startup ms over 5 runs  (goal <= 20 ms)"
echo "peak RSS:                        $rss_kb KB  (goal <= 8 MB)"
echo "gone after kill-session:         $gone_ms ms  (goal <= 1000 ms)"
