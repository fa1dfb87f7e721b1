#!/usr/bin/env bash
# Installs what is missing, builds the web pages, the Windows programs, the default build, the
# sanitizer build and the build without SDL (headless only), runs clang-tidy over the default
# build's sources, and runs every test of each build (the Windows build's under Wine; the default
# build's tests include the pages in headless Chromium and the Windows programs full screen under
# Wine); then builds and checks the Debian packages and runs the arm64 port's tests under
# qemu-user. Every test has a time limit (the test presets' timeout, longer where a test sets its
# own). Exits non-zero when anything fails.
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

# The Windows programs (mingw-w64) and their tests under Wine, before the default build, whose
# full-screen tests run them on the dummy X server too.
if command -v x86_64-w64-mingw32-g++-posix >/dev/null && command -v wine >/dev/null; then
  echo "== windows build"
  # A fresh Wine prefix for this run (its server, if one still runs, ends first).
  [ -d build/windows/wine-prefix ] && WINEPREFIX="$PWD/build/windows/wine-prefix" wineserver -k 2>/dev/null || true
  rm -rf build/windows/wine-prefix
  cmake --preset windows "$werror" >/dev/null
  cmake --workflow --preset windows
  echo "== windows tests (under Wine)"
  ctest --preset windows -j "$jobs"
elif [ "${CI:-}" = true ]; then
  echo "CI=true and no mingw-w64 or Wine for the Windows build (scripts/install-deps.sh)" >&2
  exit 1
else
  echo "== windows build skipped, not passed: no mingw-w64 or Wine (scripts/install-deps.sh)"
fi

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
