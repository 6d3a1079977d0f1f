#!/usr/bin/env bash
# How the file list's steps grow with the folder: for 10,000, 100,000 and 300,000 files, the fill
# against `ls -l` and the sort by each column (run.sh), then the fill in each view style.
# Usage: scale.sh [runs]  (from the build dir, or give FILELIST_BENCH=path/to/filelist_bench).
set -euo pipefail
runs=${1:-3}
here=$(dirname "$0")
bench=${FILELIST_BENCH:-$here/filelist_bench}
for count in 10000 100000 300000; do
    folder=${TMPDIR:-/tmp}/extora-listing-$count
    echo "== $count files"
    FILELIST_BENCH=$bench "$here/run.sh" "$runs" "$folder" "$count" 2>/dev/null | grep -v " wall:"
    "$bench" "$folder" styles 2>/dev/null
done
