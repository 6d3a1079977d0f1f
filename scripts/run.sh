#!/usr/bin/env bash
# Builds Extora and starts it; arguments are passed to the program.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh build
exec build/app/extora "$@"
