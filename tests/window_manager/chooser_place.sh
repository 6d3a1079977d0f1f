#!/usr/bin/env bash
# Under a real window manager (openbox on Xvfb), the folder chooser opens at the same place at its
# first and every later showing: the program EXTORA is started in a temporary home, its folder
# "Refer" button clicked three times (Esc closing the chooser each time), and the chooser's
# position as the X server holds it compared. Exit 77 (skipped) when a tool is missing.
# Usage: tests/window_manager/chooser_place.sh EXTORA
set -euo pipefail
for tool in Xvfb openbox xdotool xwininfo; do
    command -v "$tool" >/dev/null || { echo "$tool is not installed: skipped"; exit 77; }
done
exe=$(realpath "$1")
work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# A display the server picks itself (-displayfd writes its number once it listens):
# choosing a free number by looking races with other suites on the machine.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "FAIL: the X server did not start"; exit 1; }
export DISPLAY=:$(head -n1 "$work/display")
for _ in $(seq 50); do xwininfo -root >/dev/null 2>&1 && break; sleep 0.1; done
openbox --sm-disable >/dev/null 2>&1 &
pids+=($!)
sleep 1

mkdir -p "$work/home/work"
(cd "$work/home/work" && exec env -u QT_QPA_PLATFORM -u LANGUAGE HOME="$work/home" \
    XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share" \
    XDG_STATE_HOME="$work/home/.local/state" LANG=C.UTF-8 LC_ALL=C.UTF-8 "$exe") >/dev/null 2>&1 &
pids+=($!)

# "+x+y", the absolute place of the program's window with this title as the server's tree lists
# it (the program's hidden helper windows have no class).
place() {
    xwininfo -root -tree |
        awk -v title="\"$1\":" '$2 == title && $3 == "(\"extora\"" && !found { print $NF; found = 1 }'
}
# The main window's place once the window manager has framed it: two readings half a second apart
# that agree (a loaded machine can frame the window after it first appears, moving it).
main=""
for _ in $(seq 100); do main=$(place Extora); [ -n "$main" ] && break; sleep 0.1; done
[ -n "$main" ] || { echo "the main window did not appear"; exit 1; }
for _ in $(seq 40); do
    sleep 0.5
    now=$(place Extora)
    [ "$now" = "$main" ] && break
    main=$now
done
IFS=+ read -r _ x y <<<"$main"

places=()
for showing in 1 2 3; do
    # The folder "Refer" button lies at 560,85 (75x25) in the window.
    xdotool mousemove $((x + 597)) $((y + 97)) click 1
    chooser=""
    for _ in $(seq 100); do chooser=$(place "フォルダーの選択"); [ -n "$chooser" ] && break; sleep 0.1; done
    [ -n "$chooser" ] || { echo "the chooser did not appear at showing $showing"; exit 1; }
    sleep 1 # the window manager's frame and any second placing
    chooser=$(place "フォルダーの選択")
    echo "showing $showing: chooser at $chooser"
    places+=("$chooser")
    xdotool key Escape
    for _ in $(seq 100); do [ -z "$(place "フォルダーの選択")" ] && break; sleep 0.1; done
done
if [ "${places[0]}" != "${places[1]}" ] || [ "${places[1]}" != "${places[2]}" ]; then
    echo "FAIL: the chooser moved between showings: ${places[*]}"
    exit 1
fi
