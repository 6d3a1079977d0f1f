#!/usr/bin/env bash
# The look check of the folder tree and folder combo box: renders them, linked, on a temporary
# tree with Japanese and other non-ASCII folder names, under a real X server (Xvfb), to
# OUT-DIR/views-form.png (the form) and OUT-DIR/views-dropped.png (the combo box's list open).
# Usage: scripts/render-views.sh [out-dir] (default: build/look)
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-build/look}
scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=${BUILD_TYPE:-RelWithDebInfo} >/dev/null
cmake --build build -j2 --target views_look
mkdir -p "$out"
env -u QT_QPA_PLATFORM xvfb-run -a -s "-screen 0 1024x768x24" \
    build/tests/shell_views/views_look "$out/views-form.png" "$out/views-dropped.png"
echo "render-views: $out/views-form.png $out/views-dropped.png"
