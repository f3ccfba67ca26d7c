#!/usr/bin/env bash
# The whole test suite again, built with AddressSanitizer and
# UndefinedBehaviorSanitizer in build-asan/: any report fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."

# Leak checking needs ptrace-like access that some containers refuse; a probe
# with a known leak tells whether it works here.
probe=$(mktemp -d)
trap 'rm -rf "$probe"' EXIT
printf '#include <cstdlib>\nvoid* volatile p;\nint main() { for (int i = 0; i < 100; ++i) p = std::malloc(7); }\n' \
  > "$probe/leak.cpp"
g++ -fsanitize=address "$probe/leak.cpp" -o "$probe/leak"
leaks=0
report=$(ASAN_OPTIONS=detect_leaks=1 "$probe/leak" 2>&1 || true)
if grep -q "detected memory leaks" <<< "$report"; then
  leaks=1
else
  echo "sanitize: leak checking does not work here; running without it"
fi

export ASAN_OPTIONS="halt_on_error=1:detect_leaks=$leaks:strict_string_checks=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$PWD/.ci/lsan-suppressions.txt:print_suppressions=0"
cmake -S . -B build-asan -DLOADCOIL_SANITIZE=ON
cmake --build build-asan -j"$(nproc)"
# The long tests repeat the short ones' code at the loop limits for minutes
# under the sanitizers; the main build runs them.
ctest --test-dir build-asan --output-on-failure -j"$(nproc)" -LE long
