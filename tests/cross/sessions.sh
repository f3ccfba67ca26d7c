#!/bin/sh
# Writes the keys of transcript sessions, one file per session, into the
# folder $1: the worked examples, every error stop, a scrolled dialogue,
# sketches, and $3 random sessions drawn from the seed $2. The same files
# fed to two builds must give the same transcripts.
# Usage: sessions.sh FOLDER SEED COUNT
set -eu
folder=$1
seed=$2
count=$3
mkdir -p "$folder"

# The fixed table: name, then the keys with \n for Enter.
fixed() {
  cat << 'TABLE'
example-10m-whip-3.6MHz	10\n2\n3.6\n50\n10\n5\nn
example-5m-whip-7.05MHz	5\n1.5\n7.05\n50\n8\n4\nn
sketch-of-example-1	10\n2\n3.6\n50\n10\n5\nbn
sketch-then-new-coil	10\n2\n3.6\n50\n10\n5\nbs8\n4\nbn
sketch-taller-than-the-screen	10\n2\n3.6\n50\n10\n40\nbn
sketch-wider-than-the-screen	3\n0.5\n3.6\n50\n60\n2\nbn
scrolled-dialogue	10\n2\n3.6\n50\n10\n5\ns8\n4\ns12\n6\ns20\n3\nn
antenna-again	10\n2\n3.6\n50\n10\n5\na5\n1.5\n7.05\n50\n8\n4\nn
too-long-then-fine	20\n2\n7\n50\n10\n2\n3.6\n50\n10\n5\nn
quarter-wave	2.5\n2\n30\n50\n10\n5\nn
cross-section	10\n0\n1.5\n3.6\n50\n10\n5\nn
tiny-impedance	10\n2\n3.6\n1E-50\n10\n5\nn
radix-and-text	&H0A\n2\n3.6\nabc\n10\n5\nn
error-150	1E39\nn
error-172	10\n-1E39\nn
error-216	10\n2\n1E39\nn
error-238	10\n2\n3.6\n1E39\nn
error-256	10\n2\n0\n50\nn
error-282	3E38\n2\n3E7\n50\nn
error-345	10\n0\n0\n3.6\n50\nn
error-345-zero-over-zero	0\n0\n0\n3.6\n50\nn
error-372	0\n2\n3.6\n50\nn
error-372-opposite-signs	10\n-2\n3.6\n50\nn
error-404	1E-45\n2\n3.6\n50\nn
error-446	1E30\n2\n1E-36\n50\nn
error-537	10\n2\n3.6\n50\n1E39\nn
error-559	10\n2\n3.6\n50\n10\n1E39\nn
error-675	2.5\n2\n30\n50\n10\n5\nn
error-683	10\n2\n3.6\n50\n10\n0\nn
error-719	10\n2\n3.6\n-50\n10\n5\nn
error-977	10\n0\n1E39\nn
error-996	10\n0\n-1\nn
TABLE
}

fixed | while IFS='	' read -r name keys; do
  printf '%b' "$keys" > "$folder/$name.keys"
done

# Random sessions: plausible answers mixed with zeros, signs, tiny and huge
# exponents, text, and menu keys, so that runs end in every state.
awk -v seed="$seed" -v count="$count" -v folder="$folder" '
function digits(n,   s, i) { s = ""; for (i = 0; i < n; i++) s = s int(rand() * 10); return s }
function plausible(low, high,   v, places) {
  v = low + rand() * (high - low)
  places = int(rand() * 7)
  return sprintf("%." places "f", v)
}
function odd(   r) {
  r = rand()
  if (r < 0.15) return "0"
  if (r < 0.25) return "-" plausible(0.1, 20)
  if (r < 0.35) return digits(1 + int(rand() * 3)) "E" (rand() < 0.5 ? "-" : "") int(rand() * 45)
  if (r < 0.45) return "." digits(1 + int(rand() * 20))
  if (r < 0.55) return digits(1 + int(rand() * 25))
  if (r < 0.65) return "1E" (rand() < 0.5 ? "-" : "") int(rand() * 5000)
  if (r < 0.70) return "&H" sprintf("%X", int(rand() * 65536))
  if (r < 0.75) return "x"
  return plausible(0, 100)
}
function answer(low, high) { return rand() < 0.8 ? plausible(low, high) : odd() }
BEGIN {
  srand(seed)
  for (i = 1; i <= count; i++) {
    file = sprintf("%s/random-%04d.keys", folder, i)
    s = answer(0.5, 25) "\n" answer(0.1, 5) "\n"
    if (rand() < 0.1) s = s answer(0.1, 10) "\n"
    s = s answer(1, 30) "\n" answer(10, 100) "\n" answer(1, 50) "\n" answer(0.5, 12) "\n"
    menus = int(rand() * 4)
    for (m = 0; m < menus; m++) {
      r = rand()
      if (r < 0.35) s = s "s" answer(1, 50) "\n" answer(0.5, 30) "\n"
      else if (r < 0.6) s = s "b"
      else if (r < 0.8) s = s "a" answer(0.5, 25) "\n" answer(0.1, 5) "\n" answer(1, 30) "\n" answer(10, 100) "\n" answer(1, 50) "\n" answer(0.5, 12) "\n"
      else s = s "q"
    }
    if (rand() < 0.8) s = s "n"
    printf "%s", s > file
    close(file)
  }
}'
