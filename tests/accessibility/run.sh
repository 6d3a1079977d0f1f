#!/usr/bin/env bash
# The accessibility check: atspi_tree.py against the program EXTORA, in an X server (Xvfb) and a
# D-Bus session of its own, where the AT-SPI bus is started on demand. Exit 77 (skipped) when a
# tool is missing.
# Usage: tests/accessibility/run.sh EXTORA [--print]   (--print: print the tree read)
set -euo pipefail
here=$(dirname "$0")
# Debian's own interpreter, which holds pyatspi, also where another python3 comes first on PATH.
python=/usr/bin/python3
[ -x "$python" ] || python=python3
for tool in xvfb-run dbus-run-session xdotool "$python"; do
    command -v "$tool" >/dev/null || { echo "$tool is not installed: skipped"; exit 77; }
done
[ -x /usr/libexec/at-spi-bus-launcher ] || { echo "at-spi2-core is not installed: skipped"; exit 77; }
"$python" -c 'import pyatspi' 2>/dev/null || { echo "python3-pyatspi is not installed: skipped"; exit 77; }
# A runtime folder of its own: the AT-SPI bus launcher puts its socket there (else in
# ~/.cache/at-spi/), where another suite's launcher on the machine would take it over.
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
# -noreset: the AT-SPI bus launcher connects to the display and leaves it again; the server's
# reset when its last client leaves would hang up on the program connecting at that moment.
env -u QT_QPA_PLATFORM -u DBUS_SESSION_BUS_ADDRESS -u AT_SPI_BUS_ADDRESS -u DISPLAY \
    XDG_RUNTIME_DIR="$runtime" xvfb-run -a -s "-screen 0 1024x768x24 -noreset" \
    dbus-run-session -- "$python" "$here/atspi_tree.py" "$@"
