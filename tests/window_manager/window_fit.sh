#!/usr/bin/env bash
# The main window fits: at 100, 125, 150 and 200 % text (Xft.dpi 96, 120, 144, 192, as desktops
# set it for their text scaling) on screens of 1366x768, 1280x1024 and 1920x1080, under openbox,
# every control lies inside the screen's available area and none overlaps another
# (window_fit.py, once per case, each in an X server and D-Bus session of its own). Exit 77
# (skipped) when a tool is missing. With SHOTS, also saves screenshots there: English, German and
# Japanese at 125 % on 1366x768 and at 200 % on 1920x1080.
# Usage: tests/window_manager/window_fit.sh EXTORA [SHOTS]
set -euo pipefail
here=$(dirname "$0")
python=/usr/bin/python3
[ -x "$python" ] || python=python3
for tool in Xvfb openbox xdotool xprop xrdb xwininfo import dbus-run-session "$python"; do
    command -v "$tool" >/dev/null || { echo "$tool is not installed: skipped"; exit 77; }
done
[ -x /usr/libexec/at-spi-bus-launcher ] || { echo "at-spi2-core is not installed: skipped"; exit 77; }
"$python" -c 'import pyatspi' 2>/dev/null || { echo "python3-pyatspi is not installed: skipped"; exit 77; }
exe=$1
shots=${2:-}
# The AT-SPI bus puts its socket in the runtime folder: one of its own for each case, so that
# sessions running beside it (other tests, other programs) never share it.
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
one() {
    local own
    own=$(mktemp -d "$runtime/case.XXXXXX")
    XDG_RUNTIME_DIR=$own env -u QT_QPA_PLATFORM -u DBUS_SESSION_BUS_ADDRESS -u AT_SPI_BUS_ADDRESS -u DISPLAY \
        dbus-run-session -- "$python" "$here/window_fit.py" "$exe" "$@" 2> >(grep -v 'dbus-daemon\|SpiRegistry' >&2)
}
failed=0
for screen in 1366x768 1280x1024 1920x1080; do
    for dpi in 96 120 144 192; do
        one "$screen" "$dpi" C.UTF-8 || failed=1
    done
done
if [ -n "$shots" ]; then
    mkdir -p "$shots"
    for language in C.UTF-8 de_DE.UTF-8 ja_JP.UTF-8; do
        one 1366x768 120 "$language" "$shots/main-1366x768-125-${language%%.*}.png" || failed=1
        one 1920x1080 192 "$language" "$shots/main-1920x1080-200-${language%%.*}.png" || failed=1
    done
fi
exit $failed
