#!/usr/bin/env bash
# Interleaved timing of Extora against its baselines, on COUNT empty files in a tmpfs folder,
# RUNS rounds with the order of the two contenders alternating; the folder is recreated outside
# the timing. Prints wall and CPU (user+system) medians with min-max, and the CPU ratio.
#   run      the unattended run without a display (journal on) against bench/rename's bare C loop
#   window   the same run in the window (needs DISPLAY, e.g. Xvfb; progress shown) against the loop
#   preview  the dry run (-n, lines to /dev/null) against a plain listing to /dev/null: "ls -U"
#            (unsorted, the dry run's own order), or the command in $LISTING (e.g. LISTING=ls)
# Usage: bench/rename/interleaved.sh MODE [COUNT=100000] [RUNS=7] [BUILD_DIR=build]
# The journals go to a folder of their own below /tmp (disk), as they would below ~/.local/state.
set -euo pipefail
cd "$(dirname "$0")/../.."
mode=${1:?run, window or preview}
count=${2:-100000}
runs=${3:-7}
build=${4:-build}
cmake --build "$build" --target extora extora_window rename_reference bench_populate >/dev/null

work=$(mktemp -d /dev/shm/extora-bench-XXXXXX)
state=$(mktemp -d /tmp/extora-bench-state-XXXXXX)
trap 'rm -rf "$work" "$state"' EXIT
mkdir "$work/bin"
cp "$build/app/extora" "$work/bin/extora"
# The window module, where the executable looks for it (bin/../lib/extora/).
mkdir -p "$work/lib/extora"
cp "$build/lib/extora/extora-window.so" "$work/lib/extora/"
printf '\r\n*\r\nhgl\r\n\r\n' >"$work/bin/Extora.par"
export XDG_STATE_HOME=$state

prepare() {
    rm -rf "$work/folder"
    mkdir "$work/folder"
    "$build/bench/rename/bench_populate" "$work/folder" "$count"
}
extora_run() {
    env -u DISPLAY -u WAYLAND_DISPLAY "$work/bin/extora" /a "$work/folder" /d 001 /b hgl \
        /c "$work/list-extora.txt"
}
extora_window() {
    "$work/bin/extora" /a "$work/folder" /d 001 /b hgl /c "$work/list-extora.txt" 2>/dev/null
}
reference() {
    "$build/bench/rename/rename_reference" "$work/folder" hgl "$work/list-reference.txt"
}
extora_preview() {
    env -u DISPLAY -u WAYLAND_DISPLAY "$work/bin/extora" /a "$work/folder" /d 001 /b hgl -n \
        >/dev/null
}
listing() { ${LISTING:-ls -U} "$work/folder" >/dev/null; }

case $mode in
run) a=extora_run b=reference fresh=1 ;;
window) a=extora_window b=reference fresh=1 ;;
preview) a=extora_preview b=listing fresh=0 ;;
*) echo "unknown mode $mode" >&2; exit 2 ;;
esac

# Appends "wall cpu" (seconds) of one call of $1 to the file $2.
measure() {
    [ "$fresh" = 1 ] && prepare
    /usr/bin/time -f '%e %U %S' -o "$work/t" bash -c "$(declare -f "$1" extora_run \
        extora_window reference extora_preview listing); work=$work build=$build \
        LISTING='${LISTING:-ls -U}'; $1" || true
    awk '{ printf "%s %.3f\n", $1, $2 + $3 }' "$work/t" >>"$2"
}
[ "$fresh" = 0 ] && prepare
: >"$work/a.times"
: >"$work/b.times"
for ((i = 1; i <= runs; i++)); do
    if ((i % 2)); then
        measure "$a" "$work/a.times"
        measure "$b" "$work/b.times"
    else
        measure "$b" "$work/b.times"
        measure "$a" "$work/a.times"
    fi
    rm -f "$state"/extora/*.journal
done

stats() { # column $2 of file $1: "median min max"
    cut -d' ' -f"$2" "$1" | sort -n | awk '{v[NR]=$1} END {
        m = (NR % 2) ? v[(NR+1)/2] : (v[NR/2] + v[NR/2+1]) / 2; print m, v[1], v[NR] }'
}
echo "mode: $mode, files: $count, runs: $runs, load: $(cut -d' ' -f1-3 /proc/loadavg)"
for who in a b; do
    name=${!who}
    read -r wm wmin wmax <<<"$(stats "$work/$who.times" 1)"
    read -r cm cmin cmax <<<"$(stats "$work/$who.times" 2)"
    printf '%-15s wall median %.3f s (%.3f-%.3f)  cpu median %.3f s (%.3f-%.3f)\n' \
        "$name" "$wm" "$wmin" "$wmax" "$cm" "$cmin" "$cmax"
done
ca=$(stats "$work/a.times" 2 | cut -d' ' -f1)
cb=$(stats "$work/b.times" 2 | cut -d' ' -f1)
wa=$(stats "$work/a.times" 1 | cut -d' ' -f1)
wb=$(stats "$work/b.times" 1 | cut -d' ' -f1)
awk -v a="$ca" -v b="$cb" -v x="$wa" -v y="$wb" \
    'BEGIN { printf "ratio cpu %.2f, wall %.2f\n", a / b, x / y }'
