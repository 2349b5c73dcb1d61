#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer (under the address, undefined-behaviour and
# float-cast-overflow sanitizers) in build-fuzz/ and runs each for a given number of inputs
# (default 100000), starting from the committed corpus. New inputs collect in
# build-fuzz/corpus/, crashes in build-fuzz/findings/; the exit code is non-zero when any
# target found one. FUZZ_SEED fixes the mutations (CI sets it; 0, the default, varies them).
#   scripts/fuzz.sh [RUNS] [TARGET...]     targets: galaxy glyphs controls script picture pilot recording
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-100000}
seed=${FUZZ_SEED:-0}
shift || true
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(galaxy glyphs controls script picture pilot recording)

scripts/install-deps.sh --fuzz
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVANTRELL_FUZZ=ON \
  -DVANTRELL_BENCHMARKS=OFF -DBUILD_TESTING=OFF >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target "${targets[@]/#/fuzz_}"

status=0
for t in "${targets[@]}"; do
  mkdir -p "build-fuzz/corpus/$t" "build-fuzz/findings/$t"
  log="build-fuzz/findings/$t.log"
  seeds=("fuzz/corpus/$t")
  # The pilot file's hand-made edge cases sit beside its unit test.
  [ "$t" = pilot ] && seeds+=(tests/fuzz/corpus)
  if build-fuzz/fuzz/fuzz_"$t" -runs="$runs" -seed="$seed" -max_len=65536 -timeout=10 -rss_limit_mb=2048 \
      -artifact_prefix="build-fuzz/findings/$t/" "build-fuzz/corpus/$t" "${seeds[@]}" >"$log" 2>&1; then
    echo "$t: $(grep -Eo 'Done [0-9]+ runs' "$log" | tail -1), no findings"
  else
    echo "$t: FINDING, see $log and build-fuzz/findings/$t/"
    status=1
  fi
done
exit $status
