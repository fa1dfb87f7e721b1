#!/usr/bin/env bash
# Installs what is missing, builds the web pages, the default build, the sanitizer build and the
# build without SDL (headless only), runs clang-tidy over the default build's sources, and runs
# every test of each build (the default build's tests include the pages in headless Chromium);
# then builds and checks the Debian packages and runs the arm64 port's tests under qemu-user.
# Every test has a time limit (the test presets' timeout, longer where a test sets its own).
# Exits non-zero when anything fails.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/install-deps.sh --test
jobs=$(nproc 2>/dev/null || echo 2)
# Under CI every preset builds with warnings as errors.
werror=-DTARVO_WERROR=OFF
if [ "${CI:-}" = true ]; then werror=-DTARVO_WERROR=ON; fi

echo "== web build"
cmake --preset web "$werror" >/dev/null
cmake --build --preset web -j "$jobs"

for preset in default asan nodisplay; do
  echo "== $preset build"
  cmake --preset "$preset" "$werror" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  if [ "$preset" = default ]; then
    echo "== clang-tidy"
    ./scripts/clang-tidy.sh
  fi
  echo "== $preset tests"
  ctest --preset "$preset" -j "$jobs"
done

# A stage that finds its tools missing says so and exits 77 (a failure with CI=true).
stage() {
  local code=0
  "$@" || code=$?
  [ "$code" -eq 0 ] || [ "$code" -eq 77 ] || exit "$code"
}
echo "== Debian package"
stage ./scripts/package.sh
echo "== arm64"
stage ./scripts/arm64.sh
echo "== all tests passed"
