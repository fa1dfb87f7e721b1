#!/usr/bin/env bash
# The draw time of a few pictures in WebAssembly (the web build's two variants, with SIMD and
# plain, run by node) against the native build, on this machine in one run: each side three
# times, alternately, the fastest of each counts. Builds what is missing. Prints one line per
# picture: native ms, SIMD ms and its ratio to native, plain ms and its ratio to native.
# Then the pages in Chromium (below).
set -euo pipefail
cd "$(dirname "$0")/.."

native=build/default/bench/web/bench_web_draw_time
simd=build/web/bench/web/bench_web_draw_time.js
plain=build/web/plain/bench/web/bench_web_draw_time.js
if [ ! -x "$native" ]; then
  cmake --preset default >/dev/null
  cmake --build --preset default --target bench_web_draw_time
fi
if [ ! -f "$simd" ] || [ ! -f "$plain" ]; then
  cmake --preset web >/dev/null
  cmake --build --preset web
fi

runs=$(mktemp -d)
trap 'rm -rf "$runs"' EXIT
for round in 1 2 3; do
  "$native" >"$runs/native.$round"
  node "$simd" >"$runs/simd.$round"
  node "$plain" >"$runs/plain.$round"
done
awk '
  FNR == 1 { side = FILENAME; sub(/.*\//, "", side); sub(/\..*/, "", side) }
  { key = $1; if (!(key in order)) { order[key] = ++count; names[count] = key }
    if (!((side, key) in best) || $2 < best[side, key]) best[side, key] = $2 }
  END {
    printf "%-32s %10s %10s %8s %10s %8s\n", "picture", "native ms", "simd ms", "ratio", \
           "plain ms", "ratio"
    for (i = 1; i <= count; ++i) {
      k = names[i]
      printf "%-32s %10.4f %10.4f %7.2fx %10.4f %7.2fx\n", k, best["native", k], \
             best["simd", k], best["simd", k] / best["native", k], \
             best["plain", k], best["plain", k] / best["native", k]
    }
  }' "$runs"/native.* "$runs"/simd.* "$runs"/plain.*

# With Chromium: the running bar in the page, paints per second against animation frames per
# second; and how long each page takes to be ready to start at 10 Mbit/s (DevTools' throttling),
# from the site (a separate .wasm) and from the zip's folder (the module inside the script).
if command -v chromium >/dev/null 2>&1 && [ -f build/web/site/vgatest.html ]; then
  /usr/bin/python3 platform/web/tests/running_bar_rate.py build/web/site
  /usr/bin/python3 platform/web/tests/load_time.py build/web/site build/web/zip/tarvo-testpictures-web-*/
fi
