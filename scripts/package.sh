#!/usr/bin/env bash
# Builds the Debian source package from this tree and the binary package from it, as a
# distribution would, into build/package/, and checks them:
#   - the source package (debian/source/options keeps the presets' build/ out of it), built
#     with dpkg-buildpackage and its tests (those that need no display, browser or package
#     tools);
#   - the same source unpacked in another folder and built again with the nocheck profile: the
#     .debs must be byte for byte the same (reproducible, from any folder, with or without the
#     tests);
#   - the package's contents and its installed programs (packaging/tests/package_test.sh);
#   - lintian --pedantic on the .changes, source and binary (packaging/tests/lintian_test.sh).
# With --arch arm64 it builds the arm64 package once with Debian's cross tools instead
# (-a arm64 -Pcross,nocheck) and runs the same checks, the installed programs under qemu-user.
# Without the tools it says so and exits 77; with CI=true that is a failure.
set -euo pipefail
cd "$(dirname "$0")/.."
source=$PWD

arch=
case ${1:-} in
  '') ;;
  --arch) arch=${2:?--arch needs an architecture} ;;
  *) echo "usage: package.sh [--arch arm64]" >&2; exit 2 ;;
esac

skip() {
  if [ "${CI:-}" = true ]; then
    echo "package: CI=true and $* (scripts/install-deps.sh --test)" >&2
    exit 1
  fi
  echo "package: skipped, not passed: $*"
  exit 77
}
fail() { echo "package: $*" >&2; exit 1; }

command -v dpkg-buildpackage >/dev/null 2>&1 || skip "dpkg-dev is not installed"
[ -x /usr/bin/dh ] || skip "debhelper is not installed"
emulator=()
profiles=()
if [ -n "$arch" ]; then
  host_type=$(dpkg-architecture -a "$arch" -qDEB_HOST_GNU_TYPE 2>/dev/null)
  host_cpu=$(dpkg-architecture -a "$arch" -qDEB_HOST_GNU_CPU 2>/dev/null)
  command -v "$host_type-g++" >/dev/null 2>&1 || skip "$host_type-g++ is not installed"
  command -v "qemu-$host_cpu" >/dev/null 2>&1 || skip "qemu-user is not installed"
  dpkg-checkbuilddeps -a "$arch" -P cross,nocheck "$source/debian/control" 2>/dev/null ||
    skip "the $arch build dependencies are not installed"
  # The programs run on the architecture's own libraries (multiarch, from the :arch packages);
  # qemu's -L with the cross compiler's folder would pair its loader with another libc.
  emulator=("qemu-$host_cpu")
  profiles=(-a "$arch" -Pcross,nocheck)
fi

out=$source/build/package${arch:+-$arch}
rm -rf "$out"
mkdir -p "$out"
jobs=$(nproc 2>/dev/null || echo 2)
export DEB_BUILD_OPTIONS="parallel=$jobs${DEB_BUILD_OPTIONS:+ $DEB_BUILD_OPTIONS}"

version=$(dpkg-parsechangelog -l "$source/debian/changelog" -SVersion)
name=tarvo-testpictures
echo "== source package $name $version"
(cd "$out" && dpkg-source -b "$source" >source.log 2>&1) || { cat "$out/source.log" >&2; fail "dpkg-source -b"; }
tar -tf "$out/${name}_$version.tar.xz" >"$out/source.files"
grep -E '^[^/]+/(build|obj-[^/]+)/' "$out/source.files" && fail "the source package holds a build"

# Unpacks the source package into FOLDER and builds it there with the given options.
build_in() {
  local folder=$1
  shift
  mkdir -p "$folder"
  (cd "$folder" && dpkg-source -x "$out/${name}_$version.dsc" "$name-$version") \
    >"$folder/source.log" 2>&1 || { cat "$folder/source.log" >&2; fail "dpkg-source -x into $folder"; }
  local started=$SECONDS
  (cd "$folder/$name-$version" && dpkg-buildpackage -us -uc "$@") >"$folder/build.log" 2>&1 ||
    { tail -50 "$folder/build.log" >&2; fail "dpkg-buildpackage $* in $folder (log: $folder/build.log)"; }
  echo "package: built in $folder in $((SECONDS - started)) s: dpkg-buildpackage $*"
}

if [ -z "$arch" ]; then
  echo "== binary package, with its tests"
  build_in "$out/first"
  grep -E '^[0-9]+% tests passed' "$out/first/build.log" || fail "no tests ran in the package build"
  echo "== the same source elsewhere, nocheck"
  second=$out/second/in/another/folder
  build_in "$second" -b -Pnocheck
  echo "== reproducible"
  shopt -s nullglob
  debs=("$out"/first/*.deb)
  [ ${#debs[@]} -gt 0 ] || fail "no .deb in $out/first"
  for deb in "${debs[@]}"; do
    other=$second/$(basename "$deb")
    [ -f "$other" ] || fail "the second build made no $(basename "$deb")"
    cmp -s "$deb" "$other" || fail "$(basename "$deb") differs between the two builds: $deb $other"
    echo "package: $(basename "$deb"): the same in both builds ($(stat -c %s "$deb") bytes)"
  done
else
  # Built once: the two builds compared are those for the build machine's own architecture.
  echo "== binary package for $arch"
  build_in "$out/first" "${profiles[@]}"
fi

deb=$(echo "$out"/first/"${name}_${version}"_*.deb)
changes=$(echo "$out"/first/"${name}_${version}"_*.changes)
echo "== contents and installed programs"
TARVO_EMULATOR="${emulator[*]}" bash packaging/tests/package_test.sh "$deb"
echo "== lintian"
bash packaging/tests/lintian_test.sh "$changes" packaging/README
echo "package: all checks passed"
