#!/usr/bin/env bash
# The port to arm64 (64-bit Raspberry Pi OS and other arm64 boards): the arm64 preset cross-built
# with Debian's cross compiler and the :arm64 libraries, its tests (the headless build's, the
# whole-picture references among them) run under qemu-user, then the arm64 package built and
# checked (scripts/package.sh --arch arm64). Without the tools it says so and exits 77; with
# CI=true that is a failure.
set -euo pipefail
cd "$(dirname "$0")/.."

missing=()
command -v aarch64-linux-gnu-g++ >/dev/null 2>&1 || missing+=(crossbuild-essential-arm64)
command -v qemu-aarch64 >/dev/null 2>&1 || missing+=(qemu-user)
for package in libpng-dev zlib1g-dev libgtest-dev; do
  dpkg-query -W -f='${Status}' "$package:arm64" 2>/dev/null | grep -q 'install ok installed' ||
    missing+=("$package:arm64")
done
if [ ${#missing[@]} -gt 0 ]; then
  if [ "${CI:-}" = true ]; then
    echo "arm64: CI=true and not installed: ${missing[*]} (scripts/install-deps.sh --test)" >&2
    exit 1
  fi
  echo "arm64: skipped, not passed: not installed: ${missing[*]}"
  exit 77
fi

jobs=$(nproc 2>/dev/null || echo 2)
werror=-DTARVO_WERROR=OFF
if [ "${CI:-}" = true ]; then werror=-DTARVO_WERROR=ON; fi
cmake --preset arm64 "$werror" >/dev/null
cmake --build --preset arm64 -j "$jobs"
ctest --preset arm64 -j "$jobs"
./scripts/package.sh --arch arm64
