#!/usr/bin/env bash
# Fills the file list with a folder of 100,000 files (filelist_bench) and lists it with `ls -l`,
# interleaved, and prints the median whole-process wall and CPU times of each; then the sort
# times of one run. Usage: run.sh [runs] [folder] [files]  (run from the build dir or give
# FILELIST_BENCH=path/to/filelist_bench; files defaults to 100000).
set -euo pipefail
here=$(dirname "$0")
source "$here/versus-ls.sh"
runs=${1:-7}
count=${3:-100000}
folder=${2:-${TMPDIR:-/tmp}/extora-listing-$count}
bench=${FILELIST_BENCH:-$here/filelist_bench}
versus_ls filelist_bench "$count" "$folder" "$runs" "$bench"
"$bench" "$folder" sort
