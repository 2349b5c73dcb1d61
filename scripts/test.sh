#!/usr/bin/env bash
# Sets everything up, builds the Release tree and every test, runs them all through CTest,
# then does the same for the unit tests under AddressSanitizer and UndefinedBehaviorSanitizer,
# and last builds the fuzz targets with clang and runs each briefly, so that they cannot rot.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs=$(nproc)

cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DVANTRELL_SANITIZE=ON -DVANTRELL_BENCHMARKS=OFF >/dev/null
cmake --build build-asan -j"$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j"$jobs" -LE no-sanitize

FUZZ_SEED=1 scripts/fuzz.sh 5000
