#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang in a build folder of their own and runs each
# briefly from its checked-in seed corpus (fuzz/corpus/<target>/). Each run takes a fresh seed and
# prints it first, so that a run that found a fault can be replayed with EXTORA_FUZZ_SEED. Prints
# one line per target (seconds, executions) and fails when any target finds a fault; the input
# that broke it is kept in <build-dir>/fuzz-artifacts/.
# Usage: scripts/fuzz.sh [build-dir] [extra cmake args...] (e.g. -DEXTORA_TESTS=ON to keep the
# tests in a build that holds both, as CI's sanitizer pass does)
#   EXTORA_FUZZ_SECONDS  time for all targets together (default 90), shared out evenly
#   EXTORA_FUZZ_ONLY     run only the target of this name
#   EXTORA_FUZZ_SEED     the seed for every target (default: a fresh one, printed)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
dir=${1:-build-fuzz}
shift || true
total=${EXTORA_FUZZ_SECONDS:-90}

# -O1 with line tables only, as fuzzing builds usually are: a crash still names file and line.
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only -DNDEBUG" \
    -DCMAKE_CXX_COMPILER=clang++ -DEXTORA_FUZZ=ON -DEXTORA_TESTS=OFF -DEXTORA_BENCH=OFF "$@" >/dev/null
cmake --build "$dir" --target extora_fuzzers -j2

list="$dir/fuzz/targets.txt"
[ -s "$list" ] || { echo "fuzz: no fuzz targets were configured (is clang with libFuzzer installed?)" >&2; exit 1; }
mapfile -t targets < <(awk -v only="${EXTORA_FUZZ_ONLY:-}" 'NF && (only == "" || $1 == only)' "$list")
[ ${#targets[@]} -gt 0 ] || { echo "fuzz: no target named ${EXTORA_FUZZ_ONLY:-}" >&2; exit 1; }
each=$(( total / ${#targets[@]} ))
[ "$each" -ge 5 ] || each=5

# A positive 31-bit seed: libFuzzer takes 0 for "choose one" and would not say which.
seed=${EXTORA_FUZZ_SEED:-$(( $(od -An -N4 -tu4 /dev/urandom) % 2147483646 + 1 ))}
echo "fuzz: seed $seed (replay with EXTORA_FUZZ_SEED=$seed)"

mkdir -p "$dir/fuzz-logs" "$dir/fuzz-artifacts"
failed=0
failures=0
printf '%-24s %8s %12s  %s\n' target seconds executions result
for line in "${targets[@]}"; do
    name=${line%% *}
    exe=${line#* }
    seeds="fuzz/corpus/$name"
    work="$dir/fuzz-work/$name"
    log="$dir/fuzz-logs/$name.log"
    rm -rf "$work"
    mkdir -p "$work" "$seeds"
    # New inputs go to the first folder, so the checked-in seeds stay as they are.
    start=$(date +%s.%N)
    if ASAN_OPTIONS=detect_leaks=1 "$exe" -seed="$seed" -max_total_time="$each" -timeout=10 \
        -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$dir/fuzz-artifacts/$name-" \
        "$work" "$seeds" >"$log" 2>&1; then
        result=ok
    else
        result="FAILED (see $log)"
        failed=1
        failures=$((failures + 1))
    fi
    seconds=$(awk -v a="$start" -v b="$(date +%s.%N)" 'BEGIN { print b - a }')
    execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n1)
    printf '%-24s %8.1f %12s  %s\n' "$name" "$seconds" "${execs:-?}" "$result"
    [ "$result" = ok ] || tail -n 30 "$log" >&2
done
echo "fuzz: $((${#targets[@]} - failures)) passed, $failures failed"
exit $failed
