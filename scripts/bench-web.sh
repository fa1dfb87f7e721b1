#!/usr/bin/env bash
# The draw time of a few pictures in WebAssembly (the web build, run by node) against the native
# build, on this machine in one run: each side three times, alternately, the fastest of each
# counts. Builds what is missing. Prints one line per picture: native ms, web ms, web / native.
set -euo pipefail
cd "$(dirname "$0")/.."

native=build/default/bench/web/bench_web_draw_time
web=build/web/bench/web/bench_web_draw_time.js
if [ ! -x "$native" ]; then
  cmake --preset default >/dev/null
  cmake --build --preset default --target bench_web_draw_time
fi
if [ ! -f "$web" ]; then
  cmake --preset web >/dev/null
  cmake --build --preset web --target bench_web_draw_time
fi

runs=$(mktemp -d)
trap 'rm -rf "$runs"' EXIT
for round in 1 2 3; do
  "$native" >"$runs/native.$round"
  node "$web" >"$runs/web.$round"
done
awk '
  FNR == 1 { side = (FILENAME ~ /native/) ? "native" : "web" }
  { key = $1; if (!(key in order)) { order[key] = ++count; names[count] = key }
    if (!((side, key) in best) || $2 < best[side, key]) best[side, key] = $2 }
  END {
    printf "%-32s %10s %10s %8s\n", "picture", "native ms", "web ms", "ratio"
    for (i = 1; i <= count; ++i) {
      k = names[i]
      printf "%-32s %10.4f %10.4f %7.2fx\n", k, best["native", k], best["web", k], best["web", k] / best["native", k]
    }
  }' "$runs"/native.* "$runs"/web.*

# The running bar in the page: paints per second against animation frames per second.
if command -v chromium >/dev/null 2>&1 && [ -f build/web/site/vgatest.html ]; then
  /usr/bin/python3 platform/web/tests/running_bar_rate.py build/web/site
fi
