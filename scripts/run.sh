#!/usr/bin/env bash
# Installs what building and running need (Debian 12), builds only the program (no tests,
# benchmarks or fuzzers) in build-run/ and starts it; arguments are passed to the program.
# Everything an install takes is built (the window module, the catalogues, the icons and the man
# page), so that "cmake --install build-run" afterwards finds all of it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh run
cmake -S . -B build-run -G Ninja -DCMAKE_BUILD_TYPE=${BUILD_TYPE:-RelWithDebInfo} \
    -DEXTORA_TESTS=OFF -DEXTORA_BENCH=OFF -DEXTORA_FUZZ=OFF >/dev/null
cmake --build build-run
exec build-run/app/extora "$@"
