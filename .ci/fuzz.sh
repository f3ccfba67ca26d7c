#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer in build-fuzz/ and runs
# each for a short, bounded time, starting from the inputs kept in
# tests/fuzz_regressions/. A finding fails the run and leaves its input in
# build-fuzz/findings/<target>/.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${LOADCOIL_FUZZ_SECONDS:-20}
targets=(number_conversion key_decoder dialogue)

if ! command -v clang++ > /dev/null ||
  ! ls /usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-*.a > /dev/null 2>&1; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q
  apt-get install -y -q clang libclang-rt-dev
fi

cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DLOADCOIL_FUZZ=ON
cmake --build build-fuzz -j"$(nproc)" --target "${targets[@]/#/fuzz_}"

for target in "${targets[@]}"; do
  corpus=build-fuzz/corpus/$target
  findings=build-fuzz/findings/$target
  mkdir -p "$corpus" "$findings"
  echo "fuzz: $target for ${seconds} s"
  # -max_len 512 covers the longest line (255) and a dialogue of many keys.
  build-fuzz/fuzz/fuzz_"$target" -max_total_time="$seconds" -max_len=512 -timeout=10 \
    -rss_limit_mb=2048 -artifact_prefix="$findings/" -print_final_stats=1 \
    "$corpus" "tests/fuzz_regressions/$target" 2>&1 |
    grep -E "^#[0-9]+[[:space:]]+(INITED|DONE)|ERROR|SUMMARY|property|stat::number_of_executed_units" || true
  if [ -n "$(ls -A "$findings")" ]; then
    echo "fuzz: $target found inputs that fail, kept in $findings" >&2
    exit 1
  fi
done
echo "fuzz: no findings"
