#!/usr/bin/env bash
# Lint and format: clang-tidy with the checked-in .clang-tidy over every
# source of the program, and clang-format's dry run over every C++ file.
# Skipped when the tools cannot be had.
set -euo pipefail
cd "$(dirname "$0")/.."

if ! command -v clang-tidy >/dev/null || ! command -v clang-format >/dev/null; then
  echo "lint: clang-tidy or clang-format missing, skipped"
  exit 0
fi

echo "== clang-format"
git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run -Werror

echo "== clang-tidy"
# Configuring is enough: it writes the compile commands and the layers' include roots.
cmake -S . -B build-lint -DCMAKE_EXPORT_COMPILE_COMMANDS=ON -DBUILD_TESTING=OFF \
  -DLOADCOIL_BUILD_BENCHMARKS=OFF >/dev/null
sources=$(git ls-files 'console/*.cpp' 'calculator/*.cpp' 'platform/*.cpp' 'app/*.cpp')
if command -v run-clang-tidy >/dev/null; then
  run-clang-tidy -quiet -p build-lint -j "$(nproc)" $sources
else
  clang-tidy -quiet -p build-lint $sources
fi
echo "lint: clean"
