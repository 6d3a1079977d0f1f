#!/usr/bin/env bash
# Lists a folder of 100,000 files with listing_bench and with `ls -l`, interleaved, and prints the
# median whole-process wall and CPU times of each. Usage: run.sh [runs] [folder]  (run from the
# build dir or give LISTING_BENCH=path/to/listing_bench).
set -euo pipefail
here=$(dirname "$0")
source "$here/versus-ls.sh"
runs=${1:-7}
folder=${2:-${TMPDIR:-/tmp}/extora-listing-100000}
versus_ls listing_bench 100000 "$folder" "$runs" "${LISTING_BENCH:-$here/listing_bench}"
