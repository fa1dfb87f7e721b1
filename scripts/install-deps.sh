#!/usr/bin/env bash
# Installs the Debian packages the project needs. Safe to run again; works as root and through
# sudo; asks nothing, and does nothing when the packages are there.
#
#   install-deps.sh          what building and running the programs need (the README's first
#                            command)
#   install-deps.sh --test   that, and what the whole test suite needs (scripts/test.sh)
set -euo pipefail

mode=build
case ${1:-} in
  '') ;;
  --test) mode=test ;;
  *) echo "usage: install-deps.sh [--test]" >&2; exit 2 ;;
esac

# Building and running: compilers, the libraries, the font sources, the man page tool. The
# default build also builds the tests and the benchmarks, so their libraries are here.
build_packages=(
  build-essential cmake ninja-build pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  libpng-dev zlib1g-dev libsdl2-dev libasound2-dev libx11-dev libxrandr-dev libwayland-dev
  hershey-fonts-data console-data console-setup-linux
  scdoc
)

# The tests, one package a line with what needs it. Packages named NAME:arch are of another
# architecture, which is added to dpkg first.
test_packages=(
  clang-format clang-tidy                        # the code's format and checks
  xvfb xdotool x11-xserver-utils openbox         # programs in windows, window managers
  xserver-xorg-core xserver-xorg-video-dummy     # full screen on a real X server
  weston xwayland                                # a Wayland desktop
  imagemagick                                    # pictures compared in the document tests
  emscripten chromium python3-websocket          # the web pages in headless Chromium
  debhelper lintian                              # the source and binary packages
  crossbuild-essential-arm64 qemu-user           # the arm64 package and its emulated tests
  libpng-dev:arm64 zlib1g-dev:arm64 libsdl2-dev:arm64 libasound2-dev:arm64
  libx11-dev:arm64 libxrandr-dev:arm64 libwayland-dev:arm64 libgtest-dev:arm64
)

packages=("${build_packages[@]}")
[ "$mode" = test ] && packages+=("${test_packages[@]}")

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done
if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: all packages present ($mode)"
  exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
  run=()
elif command -v sudo >/dev/null 2>&1; then
  run=(sudo)
else
  echo "install-deps: need root or sudo to install: ${missing[*]}" >&2
  exit 1
fi

for package in "${missing[@]}"; do
  case $package in
    *:*)
      arch=${package##*:}
      if ! dpkg --print-foreign-architectures | grep -qx "$arch"; then
        "${run[@]}" dpkg --add-architecture "$arch"
      fi ;;
  esac
done

apt=("${run[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600)
"${apt[@]}" update -qq </dev/null
"${apt[@]}" install -y -qq --no-install-recommends \
  -o Dpkg::Options::=--force-confdef -o Dpkg::Options::=--force-confold "${missing[@]}" </dev/null
