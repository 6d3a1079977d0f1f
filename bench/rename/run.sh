#!/usr/bin/env bash
# Times Extora's unattended run against the reference program on COUNT empty files in a tmpfs
# folder, interleaved, RUNS times each; the folder is recreated outside the timing.
# Usage: bench/rename/run.sh [COUNT=100000] [RUNS=5] [BUILD_DIR=build]
# Prints medians, min-max and the ratio; with MEASURE_MEMORY=1 also the peak resident memory of
# one more run of each (needs /usr/bin/time from the Debian package "time").
set -euo pipefail
cd "$(dirname "$0")/../.."
count=${1:-100000}
runs=${2:-5}
build=${3:-build}
cmake --build "$build" --target extora rename_reference bench_populate >/dev/null

work=$(mktemp -d /dev/shm/extora-bench-XXXXXX)
trap 'rm -rf "$work"' EXIT
# The parameter file lives beside the executable: give the benchmark its own copy.
mkdir "$work/bin"
cp "$build/app/extora" "$work/bin/extora"
printf '\r\n*\r\nhgl\r\n\r\n' >"$work/bin/Extora.par"

prepare() {
    rm -rf "$work/folder"
    mkdir "$work/folder"
    "$build/bench/rename/bench_populate" "$work/folder" "$count"
    sync
}
run_extora() {
    env -u DISPLAY -u WAYLAND_DISPLAY "$work/bin/extora" /a "$work/folder" /d '*' /b hgl \
        /c "$work/list-extora.txt"
}
run_reference() {
    "$build/bench/rename/rename_reference" "$work/folder" hgl "$work/list-reference.txt"
}
# Wall time of one call in milliseconds.
time_ms() {
    local start end
    start=$(date +%s%N)
    "$@"
    end=$(date +%s%N)
    echo $(((end - start) / 1000000))
}
stats() { # prints "median min max" of its arguments
    printf '%s\n' "$@" | sort -n | awk '{v[NR]=$1} END {
        m = (NR % 2) ? v[(NR+1)/2] : (v[NR/2] + v[NR/2+1]) / 2; print m, v[1], v[NR] }'
}

extora_times=()
reference_times=()
for ((i = 1; i <= runs; i++)); do
    prepare
    extora_times+=("$(time_ms run_extora)")
    prepare
    reference_times+=("$(time_ms run_reference)")
done
cmp -s "$work/list-extora.txt" "$work/list-reference.txt" || echo "note: result lists differ"

read -r em emin emax <<<"$(stats "${extora_times[@]}")"
read -r rm rmin rmax <<<"$(stats "${reference_times[@]}")"
echo "files: $count, runs: $runs"
echo "extora:    median ${em} ms (min ${emin}, max ${emax})"
echo "reference: median ${rm} ms (min ${rmin}, max ${rmax})"
awk -v e="$em" -v r="$rm" 'BEGIN { printf "ratio: %.2f\n", e / r }'

if [ "${MEASURE_MEMORY:-0}" = 1 ]; then
    prepare
    /usr/bin/time -f 'extora peak RSS: %M KiB, wall %e s' bash -c "$(declare -f run_extora); work=$work; run_extora"
    prepare
    /usr/bin/time -f 'reference peak RSS: %M KiB, wall %e s' "$build/bench/rename/rename_reference" \
        "$work/folder" hgl "$work/list-reference.txt"
fi
