#!/usr/bin/env bash
# Fills the file list with a folder of 100,000 files (filelist_bench) and lists it with `ls -l`,
# interleaved, and prints the median whole-process wall and CPU times of each; then the sort
# times of one run. Usage: run.sh [runs] [folder] [files]  (run from the build dir or give
# FILELIST_BENCH=path/to/filelist_bench; files defaults to 100000).
set -euo pipefail
runs=${1:-7}
count=${3:-100000}
folder=${2:-${TMPDIR:-/tmp}/extora-listing-$count}
bench=${FILELIST_BENCH:-$(dirname "$0")/filelist_bench}

if [ ! -d "$folder" ] || [ "$(find "$folder" -maxdepth 1 -type f | wc -l)" -ne $count ]; then
    rm -rf "$folder"
    mkdir -p "$folder"
    (cd "$folder" && awk -v n=$count 'BEGIN {
        split("txt png c pdf dat jpg html mp3 tar.gz", exts, " ")
        pad = sprintf("%4096s", "")
        for (i = 0; i < n; i++) {
            e = i % 10
            name = sprintf("file%06d", i) (e < 9 ? "." exts[e + 1] : "")
            printf "%s", substr(pad, 1, i % 4096) > name
            close(name)
        }
    }')
fi

TIMEFORMAT="%R %U %S"
measure() { { time "$@" > /dev/null 2>&1; } 2>&1 | awk '{ printf "%s %.3f\n", $1, $2 + $3 }'; }
declare -a ours theirs ours_cpu theirs_cpu
for ((i = 0; i < runs; i++)); do
    read -r wall cpu < <(measure ls -l "$folder")
    theirs+=("$wall"); theirs_cpu+=("$cpu")
    read -r wall cpu < <(measure "$bench" "$folder")
    ours+=("$wall"); ours_cpu+=("$cpu")
done
median() { printf '%s\n' "$@" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
echo "runs: $runs, files: $count, folder: $folder"
echo "filelist_bench wall: ${ours[*]}"
echo "ls -l wall:          ${theirs[*]}"
m_ours=$(median "${ours[@]}"); m_ls=$(median "${theirs[@]}")
c_ours=$(median "${ours_cpu[@]}"); c_ls=$(median "${theirs_cpu[@]}")
echo "median wall: filelist_bench ${m_ours}s, ls -l ${m_ls}s, ratio $(ratio "$m_ours" "$m_ls")"
echo "median cpu:  filelist_bench ${c_ours}s, ls -l ${c_ls}s, ratio $(ratio "$c_ours" "$c_ls")"
"$bench" "$folder" sort
