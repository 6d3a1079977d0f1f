#!/usr/bin/env bash
# Times the main window's start to its first paint against a Qt Widgets hello world, on the X
# display in DISPLAY (e.g. an Xvfb of your own): each program is started with a probe preloaded
# that ends it at its first painted image (FirstPaintProbe.cpp) and reports the wall time since
# its start and its CPU time so far. RUNS rounds, the order of the contenders rotating each round;
# prints medians (min-max) and the ratios of the medians to the hello world's.
# Usage: bench/window/run.sh [RUNS=11] [BUILD_DIR=build]
# Environment: EXTORA_BEFORE, another extora executable (a lone copy, e.g. an older build) timed
# as a third contender.
set -euo pipefail
cd "$(dirname "$0")/../.."
runs=${1:-11}
build=${2:-build}
: "${DISPLAY:?needs an X display}"
cmake --build "$build" --target extora window_hello first_paint first_paint_probe >/dev/null
probe=$(realpath "$build/bench/window/first_paint_probe.so")
starter="$build/bench/window/first_paint"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The window reads the installed defaults of the build tree; nothing is saved (the probe ends it).
export XDG_CONFIG_HOME=$work/config XDG_STATE_HOME=$work/state QT_QPA_PLATFORM=xcb
names=(hello extora)
commands=("$build/bench/window/window_hello" "$build/app/extora")
if [ -n "${EXTORA_BEFORE:-}" ]; then
    mkdir "$work/before"
    cp "$EXTORA_BEFORE" "$work/before/extora"
    printf '\r\n*\r\nhgl\r\n\r\n' >"$work/before/Extora.par"
    names+=(before)
    commands+=("$work/before/extora")
fi
n=${#names[@]}
for ((i = 0; i < runs; i++)); do
    for ((k = 0; k < n; k++)); do
        j=$(((i + k) % n))
        "$starter" "$probe" "${commands[$j]}" 2>/dev/null >>"$work/${names[$j]}.times"
    done
done

stats() { # column $2 of file $1: "median min max"
    cut -d' ' -f"$2" "$1" | sort -g | awk '{v[NR]=$1} END {
        m = (NR % 2) ? v[(NR+1)/2] : (v[NR/2] + v[NR/2+1]) / 2; print m, v[1], v[NR] }'
}
echo "start to first paint, $runs runs each, load $(cut -d' ' -f1-3 /proc/loadavg)"
read -r hw _ _ <<<"$(stats "$work/hello.times" 1)"
read -r hc _ _ <<<"$(stats "$work/hello.times" 2)"
for name in "${names[@]}"; do
    read -r wm wmin wmax <<<"$(stats "$work/$name.times" 1)"
    read -r cm cmin cmax <<<"$(stats "$work/$name.times" 2)"
    printf '  %-7s wall %6.1f ms (%.1f-%.1f)  cpu %6.1f ms (%.1f-%.1f)  ratio wall %.2f cpu %.2f\n' \
        "$name" "$(awk -v v="$wm" 'BEGIN{print v*1000}')" "$(awk -v v="$wmin" 'BEGIN{print v*1000}')" \
        "$(awk -v v="$wmax" 'BEGIN{print v*1000}')" "$(awk -v v="$cm" 'BEGIN{print v*1000}')" \
        "$(awk -v v="$cmin" 'BEGIN{print v*1000}')" "$(awk -v v="$cmax" 'BEGIN{print v*1000}')" \
        "$(awk -v a="$wm" -v b="$hw" 'BEGIN{print a/b}')" "$(awk -v a="$cm" -v b="$hc" 'BEGIN{print a/b}')"
done
