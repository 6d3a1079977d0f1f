#!/usr/bin/env bash
# Builds and runs the folder tree benchmark (optimised build in build-bench).
set -euo pipefail
cd "$(dirname "$0")/../.."
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DEXTORA_TESTS=OFF >/dev/null
cmake --build build-bench -j2 --target views_bench
QT_QPA_PLATFORM=offscreen build-bench/bench/views/views_bench
