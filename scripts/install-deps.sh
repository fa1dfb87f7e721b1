#!/usr/bin/env bash
# Installs the Debian packages that building and testing need. Safe to run again; works as root
# and through sudo; asks nothing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config clang-format clang-tidy
  libgtest-dev libgmock-dev libbenchmark-dev
  libpng-dev zlib1g-dev libsdl2-dev libasound2-dev
  hershey-fonts-data console-data console-setup-linux
  xvfb xdotool imagemagick scdoc lintian
  libx11-dev libxrandr-dev x11-xserver-utils xserver-xorg-core xserver-xorg-video-dummy openbox
  weston xwayland
  emscripten chromium python3-websocket
  g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix libz-mingw-w64-dev googletest wine wine64
  dpkg-dev
)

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
add_source_entries

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done
if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: all packages present"
  exit 0
fi

if [ "${run[*]}" = false ]; then
  echo "install-deps: need root or sudo to install: ${missing[*]}" >&2
  exit 1
fi

export DEBIAN_FRONTEND=noninteractive
"${run[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq -o DPkg::Lock::Timeout=600 </dev/null
"${run[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
  -o DPkg::Lock::Timeout=600 \
  -o Dpkg::Options::=--force-confdef -o Dpkg::Options::=--force-confold "${missing[@]}" </dev/null
