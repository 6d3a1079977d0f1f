#!/usr/bin/env bash
# The look check of the file list: renders a form with a folder tree and a linked file list on a
# temporary folder (a subfolder, files of several types and name lengths, a symbolic link and a
# link file), under a real X server (Xvfb), in each view style: OUT-DIR/filelist-form.png (report),
# filelist-form-icon.png, filelist-form-smallicon.png and filelist-form-list.png.
# Usage: scripts/render-filelist.sh [out-dir] (default: build/look)
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-build/look}
scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=${BUILD_TYPE:-RelWithDebInfo} >/dev/null
cmake --build build -j2 --target filelist_look
mkdir -p "$out"
env -u QT_QPA_PLATFORM xvfb-run -a -s "-screen 0 1024x768x24" \
    build/tests/file_view/filelist_look "$out/filelist-form.png"
echo "render-filelist: $out/filelist-form.png, $out/filelist-form-{icon,smallicon,list}.png"
