#!/usr/bin/env bash
# Screenshots for the look check, under a real X server (Xvfb): the main window
# (OUT-DIR/main-window.png), the folder chooser open on a folder of a temporary tree with Japanese
# names (OUT-DIR/chooser.png) and the screen with the shell's context menu of that folder open
# (OUT-DIR/chooser-menu.png) and the screen with the combo box's list dropped
# (OUT-DIR/chooser-combo.png). It prints the chooser's title as the X server holds it.
# LANGUAGE-TAG (e.g. de_DE, ja_JP, en_US; default: the caller's LANG) picks the catalogues.
# Usage: scripts/screenshots.sh [out-dir] [language-tag] (default: build/look)
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-build/look}
lang=${2:-}
scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=${BUILD_TYPE:-RelWithDebInfo} >/dev/null
cmake --build build -j2 --target chooser_look extora_translations
mkdir -p "$out"
env -u QT_QPA_PLATFORM ${lang:+-u LANGUAGE LANG=$lang.UTF-8 LC_ALL=$lang.UTF-8} xvfb-run -a -s "-screen 0 1024x768x24" \
    build/tests/folder_chooser/chooser_look \
    "$out/main-window.png" "$out/chooser.png" "$out/chooser-menu.png" "$out/chooser-combo.png"
echo "screenshots: $out/main-window.png $out/chooser.png $out/chooser-menu.png" \
    "$out/chooser-combo.png"
