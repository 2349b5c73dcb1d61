#!/usr/bin/env bash
# Sets everything up, builds a Release tree and starts the game. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j"$(nproc)" --target vantrell
exec build/app/vantrell "$@"
