#!/usr/bin/env bash
# Runs clang-tidy with the checks of .clang-tidy over every source file of the default build
# (its compile_commands.json; build it first) and their headers in the source tree. Any finding
# fails. Without clang-tidy it says so and passes, except with CI=true, where it fails.
set -euo pipefail
cd "$(dirname "$0")/.."

tidy=$(command -v run-clang-tidy-14 || command -v run-clang-tidy || true)
if [ -z "$tidy" ]; then
  if [ "${CI:-}" = true ]; then
    echo "clang-tidy: run-clang-tidy not found (Debian package clang-tidy)" >&2
    exit 1
  fi
  echo "clang-tidy: skipped, run-clang-tidy not found (Debian package clang-tidy)"
  exit 0
fi
if [ ! -f build/default/compile_commands.json ]; then
  echo "clang-tidy: no build/default/compile_commands.json; build the default preset first" >&2
  exit 1
fi

sources="^$PWD/(vgatest|svga|huepix|graphics|platform|references|bench|docs)/"
"$tidy" -p build/default -j "$(nproc 2>/dev/null || echo 2)" -quiet -header-filter="$sources" \
  "$sources" >build/default/clang-tidy.log 2>&1 || {
  grep -E 'warning:|error:' -A3 build/default/clang-tidy.log | head -n 200 >&2
  echo "clang-tidy: findings above (all of them in build/default/clang-tidy.log)" >&2
  exit 1
}
echo "clang-tidy: no findings"
