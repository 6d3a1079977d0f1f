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
for f in bin/extora lib/extora/extora-window.so share/extora/Extora.par \
    share/applications/extora.desktop share/icons/hicolor/scalable/apps/extora.svg \
    share/man/man1/extora.1; do
    [ -f "$prefix/$f" ] || fail "$f is missing"
done
[ -x "$prefix/bin/extora" ] || fail "bin/extora is not executable"
# The program runs without Qt; the window module brings it.
! ldd "$prefix/bin/extora" | grep -q libQt || fail "bin/extora links Qt"
ldd "$prefix/lib/extora/extora-window.so" | grep -q libQt6Widgets ||
    fail "the window module does not link Qt Widgets"
[ "$(od -An -c "$prefix/share/extora/Extora.par" | tr -d ' \n')" = '\r\n*\r\nhgl\r\n\r\n' ] ||
    fail "the installed defaults are not the initial settings"
# An installed program runs a batch job at its first start and saves under XDG_CONFIG_HOME.
run=$(mktemp -d)
trap 'rm -rf "$prefix" "$run"' EXIT
mkdir "$run/folder" && : >"$run/folder/a.001"
env -u DISPLAY -u WAYLAND_DISPLAY XDG_CONFIG_HOME="$run/config" XDG_STATE_HOME="$run/state" \
    "$prefix/bin/extora" /a "$run/folder" /d 001 || fail "the first batch run failed"
[ -e "$run/folder/a001.hgl" ] || fail "the first batch run renamed nothing"
[ -f "$run/config/extora/Extora.par" ] && [ ! -e "$prefix/bin/Extora.par" ] ||
    fail "the settings were not saved under XDG_CONFIG_HOME"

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
