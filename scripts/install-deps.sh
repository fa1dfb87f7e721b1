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
  g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix   # the Windows programs
  libz-mingw-w64-dev googletest dpkg-dev                  # their zlib, tests, source packages
  wine wine64                                             # and their tests under Wine
)

packages=("${build_packages[@]}")
[ "$mode" = test ] && packages+=("${test_packages[@]}")

if [ "$(id -u)" -eq 0 ]; then
  run=()
elif command -v sudo >/dev/null 2>&1; then
  run=(sudo)
else
  run=(false)
fi

# The Windows build fetches Debian's source packages of SDL2 and libpng (apt-get source): a
# deb-src entry beside each deb entry of the machine's Debian archive, added once.
add_source_entries() {
  local list=/etc/apt/sources.list.d/tarvo-deb-src.sources
  if apt-cache showsrc --only-source libpng1.6 2>/dev/null | grep -q '^Version:'; then return; fi
  if [ "${run[*]}" = false ]; then
    echo "install-deps: need root or sudo to add a deb-src entry ($list)" >&2
    exit 1
  fi
  local entries="" file line
  for file in /etc/apt/sources.list.d/*.sources; do
    [ -f "$file" ] || continue
    entries+=$(awk 'BEGIN { RS = ""; ORS = "\n\n" }
      /(^|\n)Types:[^\n]*deb([ \n]|$)/ && !/deb-src/ && /URIs:[^\n]*debian/ {
        sub(/Types:[^\n]*/, "Types: deb-src"); print }' "$file")$'\n\n'
  done
  if [ -f /etc/apt/sources.list ]; then
    while read -r line; do
      entries+="Types: deb-src"$'\n'"URIs: $(awk '{print $2}' <<<"$line")"$'\n'
      entries+="Suites: $(awk '{print $3}' <<<"$line")"$'\n'
      entries+="Components: $(cut -d' ' -f4- <<<"$line")"$'\n\n'
    done < <(grep -E '^deb [^[]+debian' /etc/apt/sources.list || true)
  fi
  if [ -z "${entries//[$'\n']/}" ]; then
    echo "install-deps: no Debian archive found to add a deb-src entry for" >&2
    exit 1
  fi
  printf '%s' "$entries" | "${run[@]}" tee "$list" >/dev/null
  "${run[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq -o DPkg::Lock::Timeout=600 \
    </dev/null
}
[ "$mode" = test ] && add_source_entries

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

if [ "${run[*]}" = false ]; then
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
