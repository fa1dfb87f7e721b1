#!/usr/bin/env bash
# Builds the benchmarks (release build with debug info) and prints one table of every picture's
# drawing time over a memset of its own frame: picture, mode, ratio min and median of the
# repetitions, target (none for 320 x 200) and whether the min is within it, with the date,
# machine and load. The table is Markdown, as docs/performance.md holds it. Options:
# --repetitions=N (default 5).
set -euo pipefail
cd "$(dirname "$0")/.."

repetitions=5
for arg in "$@"; do
  case "$arg" in
    --repetitions=*) repetitions="${arg#*=}" ;;
    *) echo "usage: scripts/bench.sh [--repetitions=N]" >&2; exit 2 ;;
  esac
done

cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc 2>/dev/null || echo 2)" \
  --target bench_kernel bench_vgatest bench_svga bench_huepix >/dev/null

table=$(mktemp)
trap 'rm -f "$table"' EXIT
run() {
  TARVO_BENCH_TABLE="$table" "build/default/bench/$1" --benchmark_filter="$2" \
    --benchmark_repetitions="$repetitions" --benchmark_min_time=0.05 >/dev/null 2>&1
}
load_before=$(cut -d' ' -f1-3 /proc/loadavg)
run kernel/bench_kernel '^kernel FloodFill'
run vgatest/bench_vgatest '^vgatest'
run svga/bench_svga '^svga'
run huepix/bench_huepix '^huepix'

cpu=$(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ *//' || true)
echo "$(date -u '+%Y-%m-%d %H:%M UTC'), $(uname -m), ${cpu:-unknown CPU}, $(nproc) cores," \
  "$repetitions repetitions, load average $load_before before and" \
  "$(cut -d' ' -f1-3 /proc/loadavg) after"
echo
echo "| picture | mode | ratio min | ratio median | target | met |"
echo "|---|---|---:|---:|---:|---|"
awk -F'\t' '{ printf "| %s | %s | %s | %s | %s | %s |\n", $1, $2, $3, $4, $5, $6 }' "$table"
met=$(awk -F'\t' '$6 == "yes"' "$table" | wc -l)
targets=$(awk -F'\t' '$6 == "yes" || $6 == "no"' "$table" | wc -l)
echo
echo "$met of the $targets rows with a target within it, of $(wc -l <"$table") rows."
