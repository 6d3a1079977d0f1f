# Sourced by the listing benchmarks: versus_ls NAME COUNT FOLDER RUNS PROGRAM [ARGS...] makes
# FOLDER hold COUNT files of several kinds and sizes (kept between calls), then runs PROGRAM ARGS
# FOLDER and `ls -l FOLDER` RUNS times each, interleaved with the order alternating, and prints
# every wall time and the medians of whole-process wall and CPU (user + system) time with ratios.

versus_ls() {
    local name=$1 count=$2 folder=$3 runs=$4
    shift 4
    if [ ! -d "$folder" ] || [ "$(find "$folder" -maxdepth 1 -type f | wc -l)" -ne "$count" ]; then
        rm -rf "$folder"
        mkdir -p "$folder"
        (cd "$folder" && awk -v n="$count" 'BEGIN {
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

    # Whole-process wall time, and user + system CPU time (steadier on a busy machine).
    local TIMEFORMAT="%R %U %S"
    measure() { { time "$@" > /dev/null 2>&1; } 2>&1 | awk '{ printf "%s %.3f\n", $1, $2 + $3 }'; }
    local -a ours=() theirs=() ours_cpu=() theirs_cpu=()
    local i wall cpu
    for ((i = 0; i < runs; i++)); do
        if ((i % 2 == 0)); then
            read -r wall cpu < <(measure ls -l "$folder"); theirs+=("$wall"); theirs_cpu+=("$cpu")
            read -r wall cpu < <(measure "$@" "$folder"); ours+=("$wall"); ours_cpu+=("$cpu")
        else
            read -r wall cpu < <(measure "$@" "$folder"); ours+=("$wall"); ours_cpu+=("$cpu")
            read -r wall cpu < <(measure ls -l "$folder"); theirs+=("$wall"); theirs_cpu+=("$cpu")
        fi
    done
    median() { printf '%s\n' "$@" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
    ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
    local m_ours m_ls c_ours c_ls
    m_ours=$(median "${ours[@]}"); m_ls=$(median "${theirs[@]}")
    c_ours=$(median "${ours_cpu[@]}"); c_ls=$(median "${theirs_cpu[@]}")
    echo "runs: $runs, files: $count, folder: $folder"
    printf '%-15s wall: %s\n' "$name" "${ours[*]}" "ls -l" "${theirs[*]}"
    echo "median wall: $name ${m_ours}s, ls -l ${m_ls}s, ratio $(ratio "$m_ours" "$m_ls")"
    echo "median cpu:  $name ${c_ours}s, ls -l ${c_ls}s, ratio $(ratio "$c_ours" "$c_ls")"
}
