#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what a desktop and `man` will read there.
# Usage: check-install.sh CMAKE BUILD_DIR VERSION
set -euo pipefail
cmake=$1 build=$2 version=$3
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
"$cmake" --install "$build" --prefix "$prefix" >/dev/null

fail() {
    echo "install: $*" >&2
    exit 1
}
for f in bin/extora share/applications/extora.desktop \
    share/icons/hicolor/scalable/apps/extora.svg share/man/man1/extora.1 \
    share/extora/translations/extora_de.qm share/extora/translations/extora_en.qm \
    share/extora/translations/extora_ja.qm; do
    [ -f "$prefix/$f" ] || fail "$f is missing"
done
[ -x "$prefix/bin/extora" ] || fail "bin/extora is not executable"

desktop=$prefix/share/applications/extora.desktop
desktop-file-validate "$desktop" || fail "the desktop entry is not valid"
for line in 'Exec=extora' 'Icon=extora' 'Categories=Utility;FileTools;'; do
    grep -qxF "$line" "$desktop" || fail "the desktop entry lacks $line"
done
grep -q '^Name\[de\]=' "$desktop" && grep -q '^Name\[ja\]=' "$desktop" ||
    fail "the desktop entry lacks its German or Japanese name"
grep -q '<svg' "$prefix/share/icons/hicolor/scalable/apps/extora.svg" || fail "the icon is no SVG"

page=$prefix/share/man/man1/extora.1
warnings=$(MANPAGER=cat MANWIDTH=100 man --warnings -l "$page" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "man warns: $warnings"
text=$(MANPAGER=cat MANWIDTH=100 man -l "$page" 2>/dev/null)
for expected in "extora $version" "SWITCHES" "/a folder" "/d old-ext" "--dry-run" "--undo" \
    "--verbose" "--help" "--version" "EXIT STATUS" "result list is incomplete" "FILES" \
    "XDG_CONFIG_HOME/extora/Extora.par" "XDG_STATE_HOME/extora/" "EXAMPLES"; do
    grep -qF -- "$expected" <<<"$text" || fail "the man page lacks \"$expected\""
done
echo "install: layout, desktop entry and man page are fine"
