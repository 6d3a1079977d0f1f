#!/usr/bin/env bash
# A long run stops when asked, and is undone exactly afterwards, over a folder of 100,000
# entries: first a run without a window ended by SIGTERM, then a run in the window (openbox on
# Xvfb) stopped with Escape and the question's OK. Each must end with status 1, leave a journal
# with its end record, and "extora --undo" must give back the folder's listing as it was. Exit 77
# (skipped) when a tool is missing.
# Usage: tests/window_manager/stop_run.sh EXTORA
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

home=$work/home
folder=$home/work
mkdir -p "$folder" "$home/.config/extora"
(cd "$folder" && seq -f 'f%06g.001' 100000 | xargs touch)
before=$(ls -A "$folder" | sort)
# The program in the temporary home, in the folder; `exec`ed by the caller's subshell, so that a
# signal to that subshell's PID reaches the program.
program=(env -u LANGUAGE -u QT_QPA_PLATFORM HOME="$home" XDG_CONFIG_HOME="$home/.config"
    XDG_DATA_HOME="$home/.local/share" XDG_STATE_HOME="$home/.local/state" LANG=C.UTF-8
    LC_ALL=C.UTF-8 "$exe")
renamed() { find "$folder" -maxdepth 1 -name '*.hgl' -print -quit | grep -q .; }
newest_journal() { ls -t "$home/.local/state/extora/"* | head -1; }
check_stopped_and_undo() {
    local what=$1 status=$2
    [ "$status" -eq 1 ] || { echo "FAIL: $what ended with status $status, not 1"; exit 1; }
    grep -aq '^end ' "$(newest_journal)" || { echo "FAIL: $what left a journal without its end record"; exit 1; }
    local done
    done=$(find "$folder" -maxdepth 1 -name '*.hgl' | wc -l)
    [ "$done" -gt 0 ] && [ "$done" -lt 100000 ] || { echo "FAIL: $what renamed $done entries"; exit 1; }
    echo "$what: stopped after $done renames"
    (cd "$folder" && exec env -u DISPLAY -u WAYLAND_DISPLAY "${program[@]}" --undo) >/dev/null 2>&1 ||
        { echo "FAIL: the undo after $what did not end normally"; exit 1; }
    [ "$(ls -A "$folder" | sort)" = "$before" ] || { echo "FAIL: the undo after $what did not give the folder back"; exit 1; }
}

# 1. Without a window: SIGTERM once the renames have begun.
(cd "$folder" && exec env -u DISPLAY -u WAYLAND_DISPLAY "${program[@]}" /a "$folder" /d 001 /b hgl) \
    >/dev/null 2>"$work/batch.err" &
batch=$!
for _ in $(seq 400); do renamed && break; sleep 0.01; done
kill -TERM "$batch"
status=0
wait "$batch" || status=$?
grep -q 'Stopped after' "$work/batch.err" || { echo "FAIL: the batch run did not say how far it got"; cat "$work/batch.err"; exit 1; }
check_stopped_and_undo "the run ended by SIGTERM" "$status"

# 2. In the window: Execute, then Escape and OK.
# A display the server picks itself (-displayfd writes its number once it listens):
# choosing a free number by looking races with other suites on the machine.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "FAIL: the X server did not start"; exit 1; }
export DISPLAY=:$(head -n1 "$work/display")
for _ in $(seq 50); do xwininfo -root >/dev/null 2>&1 && break; sleep 0.1; done
openbox --sm-disable >/dev/null 2>&1 &
pids+=($!)
sleep 1
printf '%s\r\n001\r\nhgl\r\n\r\n' "$folder" >"$home/.config/extora/Extora.par"
(cd "$folder" && exec "${program[@]}") >/dev/null 2>&1 &
window=$!
pids+=($window)
for _ in $(seq 100); do xdotool search --name '^Extora$' >/dev/null 2>&1 && break; sleep 0.1; done
sleep 1
# The folder field has the focus; "Execute" is two steps on in the tab order.
xdotool search --name '^Extora$' windowactivate --sync >/dev/null 2>&1 || true
xdotool key Tab Tab space
for _ in $(seq 400); do renamed && break; sleep 0.01; done
sleep 0.3
xdotool key Escape
sleep 1
# The question's default is its Cancel button; OK lies before it.
xdotool key shift+Tab space
sleep 1
# The end's message: how far the run got.
xdotool key Return
status=0
for _ in $(seq 100); do kill -0 "$window" 2>/dev/null || break; sleep 0.1; done
wait "$window" || status=$?
check_stopped_and_undo "the run stopped in the window" "$status"
