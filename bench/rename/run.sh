#!/usr/bin/env bash
# Times Extora's unattended run (/d 001 /b hgl with a result list) against the bare reference
# program on COUNT empty files of which every tenth does not match, on tmpfs and on the disk.
# Each place gets RUNS pairs of runs; the order within a pair alternates (Extora first in odd
# pairs, the reference first in even ones) and the folder is recreated and synced before every
# run, outside the timing. Whole-process wall and CPU (user + system) times are measured per run;
# the medians, min-max and the ratios of the medians are printed, with the peak resident memory.
# The journals and any settings go to the benchmark's own folder, never to the user's
# ~/.local/state/extora, so its runs do not push the user's own out of the kept history. A
# contender that ends with another status than 0 stops the benchmark: a fast failure is no
# figure.
# Usage: bench/rename/run.sh [COUNT=100000] [RUNS=7] [BUILD_DIR=build]
# Environment: PLACES (default "tmpfs disk"), TMPFS_DIR (/dev/shm), DISK_DIR (/var/tmp),
# EXTORA_BIN (the executable to time instead of BUILD_DIR's, e.g. an older build's for a before).
set -euo pipefail
cd "$(dirname "$0")/../.."
count=${1:-100000}
runs=${2:-7}
build=${3:-build}
cmake --build "$build" --target extora rename_reference bench_populate bench_measure >/dev/null
bin="$build/bench/rename"

work_dirs=()
trap 'rm -rf "${work_dirs[@]}"' EXIT

stats() { # "median min max" of its arguments
    printf '%s\n' "$@" | sort -g | awk '{v[NR]=$1} END {
        m = (NR % 2) ? v[(NR+1)/2] : (v[NR/2] + v[NR/2+1]) / 2; print m, v[1], v[NR] }'
}

bench_place() { # NAME DIR
    local place=$1 work
    work=$(mktemp -d "$2/extora-bench-XXXXXX")
    work_dirs+=("$work")
    # The parameter file lives beside the executable: give the benchmark its own copy.
    mkdir "$work/bin"
    cp "${EXTORA_BIN:-$build/app/extora}" "$work/bin/extora"
    printf '\r\n*\r\nhgl\r\n\r\n' >"$work/bin/Extora.par"

    prepare() {
        rm -rf "$work/folder"
        rm -f "$work/state/extora/"*.journal
        mkdir "$work/folder"
        "$bin/bench_populate" "$work/folder" "$count" 10
        sync
    }
    # The status is 0: the non-matching tenth is left alone and every rename succeeds.
    measure_extora() {
        env -u DISPLAY -u WAYLAND_DISPLAY XDG_STATE_HOME="$work/state" \
            XDG_CONFIG_HOME="$work/config" "$bin/bench_measure" "$work/bin/extora" \
            /a "$work/folder" /d 001 /b hgl /c "$work/list-extora.txt"
    }
    measure_reference() {
        "$bin/bench_measure" "$bin/rename_reference" "$work/folder" 001 hgl \
            "$work/list-reference.txt"
    }

    local -a ew ec er rw rc rr
    local i m times status
    for ((i = 1; i <= runs; i++)); do
        for contender in $( ((i % 2)) && echo "extora reference" || echo "reference extora"); do
            prepare
            status=0
            # Its messages, if any, went to stderr above.
            times=$("measure_$contender") || status=$?
            if [ "$status" != 0 ]; then
                echo "$contender ended with status $status" >&2
                exit 1
            fi
            read -r w c r <<<"$times"
            if [ "$contender" = extora ]; then
                ew+=("$w") ec+=("$c") er+=("$r")
            else
                rw+=("$w") rc+=("$c") rr+=("$r")
            fi
        done
    done
    cmp -s "$work/list-extora.txt" "$work/list-reference.txt" ||
        echo "warning: the result lists differ" >&2
    rm -rf "$work/folder"

    local ewm ewmin ewmax ecm ecmin ecmax rwm rwmin rwmax rcm rcmin rcmax
    read -r ewm ewmin ewmax <<<"$(stats "${ew[@]}")"
    read -r ecm ecmin ecmax <<<"$(stats "${ec[@]}")"
    read -r rwm rwmin rwmax <<<"$(stats "${rw[@]}")"
    read -r rcm rcmin rcmax <<<"$(stats "${rc[@]}")"
    echo "$place ($(findmnt -n -o FSTYPE -T "$work" | head -n 1)), $count files ($((count - count / 10)) match), $runs runs each"
    printf '  %-9s wall median %8.1f ms (%.1f-%.1f)  cpu median %8.1f ms (%.1f-%.1f)  peak %s KiB\n' \
        extora "$ewm" "$ewmin" "$ewmax" "$ecm" "$ecmin" "$ecmax" "$(stats "${er[@]}" | cut -d' ' -f1)"
    printf '  %-9s wall median %8.1f ms (%.1f-%.1f)  cpu median %8.1f ms (%.1f-%.1f)  peak %s KiB\n' \
        reference "$rwm" "$rwmin" "$rwmax" "$rcm" "$rcmin" "$rcmax" "$(stats "${rr[@]}" | cut -d' ' -f1)"
    awk -v ew="$ewm" -v rw="$rwm" -v ec="$ecm" -v rc="$rcm" \
        'BEGIN { printf "  ratio     wall %.2f  cpu %.2f (goal: cpu <= 1.10)\n", ew / rw, ec / rc }'
}

echo "load before: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"
for place in ${PLACES:-tmpfs disk}; do
    case $place in
    tmpfs) bench_place tmpfs "${TMPFS_DIR:-/dev/shm}" ;;
    disk) bench_place disk "${DISK_DIR:-/var/tmp}" ;;
    *) echo "unknown place: $place" >&2 && exit 2 ;;
    esac
done
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
