#!/usr/bin/env bash
# Installs what is missing, builds the web pages, the default build, the sanitizer build and the
# build without SDL (headless only), and runs every test of each (the default build's tests
# include the pages in headless Chromium). Exits non-zero when anything fails.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/install-deps.sh --test
jobs=$(nproc 2>/dev/null || echo 2)

echo "== web build"
cmake --preset web >/dev/null
cmake --build --preset web -j "$jobs"

for preset in default asan nodisplay; do
  echo "== $preset build"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  echo "== $preset tests"
  ctest --preset "$preset" -j "$jobs"
done
echo "== all tests passed"
