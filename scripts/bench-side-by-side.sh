#!/usr/bin/env bash
# Compares the picture benchmarks of two builds, run alternately in the same minutes: for each
# benchmark program, A then B (B then A in every second round), N rounds. Prints a Markdown
# table of each picture's ratio to a memset of its frame, the median over the rounds for A and
# for B, and B over A; with the load before and after. A and B are build folders that hold
# bench/{kernel,vgatest,svga,huepix}/bench_* (build/default, or copies of the binaries laid out
# the same way). Options: --rounds=N (default 5), --filter=REGEX (benchmarks to run).
set -euo pipefail

rounds=5
filter='^(kernel FloodFill|vgatest|svga|huepix)'
dirs=()
for arg in "$@"; do
  case "$arg" in
    --rounds=*) rounds="${arg#*=}" ;;
    --filter=*) filter="${arg#*=}" ;;
    -*) echo "usage: scripts/bench-side-by-side.sh [--rounds=N] [--filter=REGEX] A B" >&2; exit 2 ;;
    *) dirs+=("$arg") ;;
  esac
done
if [ "${#dirs[@]}" -ne 2 ]; then
  echo "usage: scripts/bench-side-by-side.sh [--rounds=N] [--filter=REGEX] A B" >&2
  exit 2
fi
programs=(kernel vgatest svga huepix)
for dir in "${dirs[@]}"; do
  for program in "${programs[@]}"; do
    [ -x "$dir/bench/$program/bench_$program" ] || { echo "no $dir/bench/$program/bench_$program" >&2; exit 2; }
  done
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
run() {  # side program round
  local dir="${dirs[$1]}"
  TARVO_BENCH_TABLE="$work/$1.$3" "$dir/bench/$2/bench_$2" --benchmark_filter="$filter" \
    --benchmark_min_time=0.05 >/dev/null 2>&1
}

load_before=$(cut -d' ' -f1-3 /proc/loadavg)
start=$(date -u '+%Y-%m-%d %H:%M')
for round in $(seq 1 "$rounds"); do
  for program in "${programs[@]}"; do
    if [ $((round % 2)) -eq 1 ]; then
      run 0 "$program" "$round"; run 1 "$program" "$round"
    else
      run 1 "$program" "$round"; run 0 "$program" "$round"
    fi
  done
done
load_after=$(cut -d' ' -f1-3 /proc/loadavg)

cpu=$(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ *//' || true)
echo "$start–$(date -u '+%H:%M') UTC, ${cpu:-unknown CPU}, $(nproc) cores, $rounds rounds;" \
  "load average $load_before before, $load_after after"
echo "A: ${dirs[0]}"
echo "B: ${dirs[1]}"
echo
echo "| picture | mode | A | B | B / A |"
echo "|---|---|---:|---:|---:|"
# Each table row: picture, mode, min, median, target, met; one run per round, so min = median.
for side in 0 1; do
  for round in $(seq 1 "$rounds"); do
    awk -F'\t' -v side="$side" '{ print side "\t" $1 "\t" $2 "\t" $4 }' "$work/$side.$round"
  done
done | awk -F'\t' '
  function median(list,   n, v, i, j, t) {
    n = split(list, v, " ")
    for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (v[j] + 0 < v[i] + 0) { t = v[i]; v[i] = v[j]; v[j] = t }
    return n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
  }
  {
    key = $2 "\t" $3
    if (!(key in seen)) { seen[key] = 1; order[++count] = key }
    values[$1, key] = values[$1, key] " " $4
  }
  END {
    for (k = 1; k <= count; k++) {
      key = order[k]
      a = median(values[0, key]); b = median(values[1, key])
      split(key, parts, "\t")
      printf "| %s | %s | %.2f | %.2f | %.2f |\n", parts[1], parts[2], a, b, (a > 0 ? b / a : 0)
    }
  }'
