#!/usr/bin/env bash
# The ARM check: cross-builds loadcoil for aarch64 and armhf with Debian's
# cross compilers against the multiarch libraries, runs the unit tests under
# qemu, and requires the transcripts of a table of sessions to be byte for
# byte those of the x86-64 build. Installs what is missing first.
set -euo pipefail
cd "$(dirname "$0")/.."
started=$(date +%s)
jobs=$(nproc)

targets=(aarch64:arm64:aarch64-linux-gnu armhf:armhf:arm-linux-gnueabihf)

installed() { dpkg-query -W -f='${Status}' "$1" 2> /dev/null | grep -q 'install ok installed'; }

need=()
added=no
for target in "${targets[@]}"; do
  IFS=: read -r name arch triple <<< "$target"
  if ! dpkg --print-foreign-architectures | grep -qx "$arch"; then
    dpkg --add-architecture "$arch"
    added=yes
  fi
  installed "g++-$triple" || need+=("g++-$triple")
  for package in libmpfr-dev libgmp-dev libncurses-dev libgtest-dev; do
    installed "$package:$arch" || need+=("$package:$arch")
  done
done
command -v qemu-aarch64 > /dev/null && command -v qemu-arm > /dev/null || need+=(qemu-user)
if [ ${#need[@]} -gt 0 ] || [ $added = yes ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get -o DPkg::Lock::Timeout=600 update -q
  apt-get -o DPkg::Lock::Timeout=600 install -y -q --no-install-recommends "${need[@]}"
fi

# The reference: the x86-64 program of the main build (made here if absent).
if [ ! -x build/loadcoil ]; then
  cmake -S . -B build -DLOADCOIL_BUILD_BENCHMARKS=OFF > /dev/null
  cmake --build build -j "$jobs" --target loadcoil
fi
programs=(build/loadcoil)

for target in "${targets[@]}"; do
  IFS=: read -r name arch triple <<< "$target"
  echo "== $name: cross build, unit tests under qemu"
  cmake -S . -B "build-$name" -DCMAKE_TOOLCHAIN_FILE="cmake/toolchain-$name.cmake" \
    -DLOADCOIL_BUILD_BENCHMARKS=OFF -DLOADCOIL_BUILD_FUZZERS=OFF > /dev/null
  cmake --build "build-$name" -j "$jobs"
  # The long cases (step-by-step sketches at 2^24, the x87 oracle) run natively only.
  ctest --test-dir "build-$name" -j "$jobs" -LE long --timeout 300 --output-on-failure
  emulator=qemu-aarch64
  [ "$name" = armhf ] && emulator=qemu-arm
  programs+=("$emulator -L /usr/$triple build-$name/loadcoil")
done

echo "== transcripts: x86-64, aarch64 and armhf"
sessions=$(mktemp -d)
trap 'rm -rf "$sessions"' EXIT
sh tests/cross/sessions.sh "$sessions" "${LOADCOIL_SESSION_SEED:-1}" 300
echo "sessions: $(ls "$sessions" | wc -l) (seed ${LOADCOIL_SESSION_SEED:-1})"
sh tests/cross/same_transcripts.sh "$sessions" "${programs[@]}"
echo "ARM check: $(($(date +%s) - started)) s"
