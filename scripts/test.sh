#!/usr/bin/env bash
# Builds Extora with its tests and runs them all.
# Usage: scripts/test.sh [build-dir] [extra cmake args...]
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build}
shift || true
scripts/build.sh "$dir" "$@"
# A case that fails is run once more before the suite fails: the window-manager, AT-SPI and FUSE
# cases wait on other processes and can miss a deadline when every core is busy with the rest of
# the suite. Its first failure is still printed (--output-on-failure), so a flaky case shows.
QT_QPA_PLATFORM=offscreen ctest --test-dir "$dir" --output-on-failure -j"$(nproc)" \
    --repeat until-pass:2
