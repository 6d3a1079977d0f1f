#!/usr/bin/env bash
# Interleaved timing of Extora against its baselines, on COUNT empty files in a tmpfs folder of
# which nine in ten match (/d 001), RUNS rounds with the order of the two contenders alternating;
# the folder is recreated outside the timing before every timed run that changes it. Prints wall
# and CPU (user+system) medians with min-max, the median peak memory, and the ratios.
#   run      the unattended run without a display (journal on) against bench/rename's bare C++ loop
#   run-c    the same run against the same loop in plain C (RenameReferenceC.c, cc -O2): no C++
#            runtime to load, what a script calling a renamer many times pays at the least
#   window   the same run in the window (needs DISPLAY, e.g. Xvfb; progress shown) against the loop
#   preview  the dry run (-n, lines to /dev/null) against a plain listing to /dev/null: "ls -U"
#            (unsorted, the dry run's own order), or the command in $LISTING (e.g. LISTING=ls)
#   undo     --undo of a run made outside the timing (lines to /dev/null) against a bare loop
#            renaming the run's entries back (undo_reference); with IDENTITY=1 the loop also asks
#            each entry's inode right before renaming it back, as the undo does
# With ENGINE=1 Extora's side is bench_engine: the engine alone, without the program's start-up
# (run, preview and undo modes).
# A contender that ends with another status than expected stops the benchmark: a fast failure
# is no figure.
# Usage: bench/rename/interleaved.sh MODE [COUNT=100000] [RUNS=7] [BUILD_DIR=build]
# The files lie in a tmpfs folder (/dev/shm), or below $BENCH_DIR (e.g. a folder on ext4). The
# journals go to a folder of their own below /tmp (disk), as they would below ~/.local/state.
set -euo pipefail
cd "$(dirname "$0")/../.."
mode=${1:?run, window, preview or undo}
count=${2:-100000}
runs=${3:-7}
build=${4:-build}
engine=${ENGINE:-0}
cmake --build "$build" --target extora extora_window rename_reference rename_reference_c \
    undo_reference bench_populate bench_measure bench_engine >/dev/null
bin="$build/bench/rename"

work=$(mktemp -d "${BENCH_DIR:-/dev/shm}/extora-bench-XXXXXX")
state=$(mktemp -d /tmp/extora-bench-state-XXXXXX)
trap 'rm -rf "$work" "$state"' EXIT
mkdir "$work/bin"
# EXTORA_BIN: another executable in place of the build's (a before).
cp "${EXTORA_BIN:-$build/app/extora}" "$work/bin/extora"
# The window module, where the executable looks for it (bin/../lib/extora/).
mkdir -p "$work/lib/extora"
cp "$build/lib/extora/extora-window.so" "$work/lib/extora/"
printf '\r\n*\r\nhgl\r\n\r\n' >"$work/bin/Extora.par"
export XDG_STATE_HOME=$state
folder=$work/folder

populate() {
    rm -rf "$folder"
    mkdir "$folder"
    "$bin/bench_populate" "$folder" "$count" 10
}
extora_run_cmd() {
    if [ "$engine" = 1 ]; then
        echo "$bin/bench_engine" run "$folder" 001 hgl "$work/list-extora.txt"
    else
        echo "$work/bin/extora" /a "$folder" /d 001 /b hgl /c "$work/list-extora.txt"
    fi
}

# Each contender: prepare_<name> runs untimed before every timed run (when fresh), and
# command_<name> prints the command to time; its stdout goes to /dev/null.
prepare_extora_run() { populate; }
command_extora_run() { extora_run_cmd; }
prepare_extora_window() { populate; }
command_extora_window() { echo "$work/bin/extora" /a "$folder" /d 001 /b hgl /c "$work/list-extora.txt"; }
prepare_reference() { populate; }
command_reference() { echo "$bin/rename_reference" "$folder" 001 hgl "$work/list-reference.txt"; }
prepare_reference_c() { populate; }
command_reference_c() { echo "$bin/rename_reference_c" "$folder" 001 hgl "$work/list-reference.txt"; }
prepare_extora_preview() { :; }
command_extora_preview() {
    if [ "$engine" = 1 ]; then
        echo "$bin/bench_engine" preview "$folder" 001 hgl
    else
        echo "$work/bin/extora" /a "$folder" /d 001 /b hgl -n
    fi
}
prepare_listing() { :; }
command_listing() { echo ${LISTING:-ls -U} "$folder"; }
prepare_extora_undo() {
    populate
    rm -f "$state"/extora/*.journal
    $(extora_run_cmd) >/dev/null
}
command_extora_undo() {
    if [ "$engine" = 1 ]; then
        echo "$bin/bench_engine" undo
    else
        echo "$work/bin/extora" --undo
    fi
}
prepare_undo_reference() {
    populate
    "$bin/rename_reference" "$folder" 001 hgl "$work/list-reference.txt"
}
command_undo_reference() {
    echo "$bin/undo_reference" "$folder" hgl 3 "$([ "${IDENTITY:-0}" = 1 ] && echo --identity)"
}

case $mode in
run) a=extora_run b=reference fresh=1 ;;
run-c) a=extora_run b=reference_c fresh=1 ;;
window) a=extora_window b=reference fresh=1 ;;
preview) a=extora_preview b=listing fresh=0 ;;
undo) a=extora_undo b=undo_reference fresh=1 ;;
*) echo "unknown mode $mode" >&2; exit 2 ;;
esac
# Every mode but the window runs without a display.
[ "$mode" = window ] || unset DISPLAY WAYLAND_DISPLAY

# Appends "wall cpu peak" (ms, ms, KiB) of one call of contender $1 to the file $2.
measure() {
    [ "$fresh" = 1 ] && "prepare_$1"
    local status=0
    # shellcheck disable=SC2046 # the command is split into its words on purpose
    "$bin/bench_measure" --stdout /dev/null $("command_$1") >"$work/t" 2>"$work/err" || status=$?
    if [ "$status" != 0 ]; then
        echo "$1 ended with status $status:" >&2
        cat "$work/err" >&2
        exit 1
    fi
    cat "$work/t" >>"$2"
}
if [ "$fresh" = 0 ]; then populate; fi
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
if [ "$mode" = run ] || [ "$mode" = run-c ] || [ "$mode" = window ]; then
    cmp -s "$work/list-extora.txt" "$work/list-reference.txt" ||
        echo "warning: the result lists differ" >&2
fi

stats() { # column $2 of file $1: "median min max"
    cut -d' ' -f"$2" "$1" | sort -g | awk '{v[NR]=$1} END {
        m = (NR % 2) ? v[(NR+1)/2] : (v[NR/2] + v[NR/2+1]) / 2; print m, v[1], v[NR] }'
}
echo "mode: $mode$([ "$engine" = 1 ] && echo " (engine alone)"), $(stat -f -c %T "$work"), files: $count ($((count - count / 10)) match), runs: $runs, load: $(cut -d' ' -f1-3 /proc/loadavg)"
for who in a b; do
    name=${!who}
    read -r wm wmin wmax <<<"$(stats "$work/$who.times" 1)"
    read -r cm cmin cmax <<<"$(stats "$work/$who.times" 2)"
    read -r pm _ _ <<<"$(stats "$work/$who.times" 3)"
    printf '%-15s wall median %8.1f ms (%.1f-%.1f)  cpu median %8.1f ms (%.1f-%.1f)  peak %s KiB\n' \
        "$name" "$wm" "$wmin" "$wmax" "$cm" "$cmin" "$cmax" "$pm"
done
ca=$(stats "$work/a.times" 2 | cut -d' ' -f1)
cb=$(stats "$work/b.times" 2 | cut -d' ' -f1)
wa=$(stats "$work/a.times" 1 | cut -d' ' -f1)
wb=$(stats "$work/b.times" 1 | cut -d' ' -f1)
pa=$(stats "$work/a.times" 3 | cut -d' ' -f1)
pb=$(stats "$work/b.times" 3 | cut -d' ' -f1)
awk -v a="$ca" -v b="$cb" -v x="$wa" -v y="$wb" -v p="$pa" -v q="$pb" \
    'BEGIN { printf "ratio cpu %.2f, wall %.2f, peak memory %.2f\n", a / b, x / y, p / q }'
