#!/usr/bin/env bash
# Builds the Debian package from a build tree, checks what it holds, unpacks it with dpkg -x into
# a scratch root and runs the installed programs headless.
# Usage: package_test.sh BUILD_DIR
set -euo pipefail
build=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() { echo "package test: $*" >&2; exit 1; }

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/package" >"$scratch/cpack.log" 2>&1 ||
  { cat "$scratch/cpack.log" >&2; fail "cpack failed"; }
debs=("$scratch"/package/tarvo-testpictures_*.deb)
[ -f "${debs[0]}" ] || fail "no .deb in $scratch/package"
deb=${debs[0]}

dpkg-deb --field "$deb" Package Depends >"$scratch/fields"
grep -q '^Package: tarvo-testpictures$' "$scratch/fields" || fail "wrong package name"
grep -q '^Depends:.*libpng' "$scratch/fields" || fail "no dependency on libpng: $(cat "$scratch/fields")"

root=$scratch/root
dpkg -x "$deb" "$root"
for program in vgatest vgatest-de svga huepix; do
  [ -x "$root/usr/bin/$program" ] || fail "usr/bin/$program missing"
  page=$root/usr/share/man/man1/$program.1.gz
  [ -e "$page" ] || fail "man page of $program missing"
  gzip -dc "$page" | grep -q '^\.SH HOST OPTIONS' || fail "$program.1 has no host options"
  desktop=$root/usr/share/applications/tarvo-$program.desktop
  [ -f "$desktop" ] || fail "desktop entry of $program missing"
  grep -q "^Exec=$program\( \|$\)" "$desktop" || fail "desktop entry of $program starts another program"
done
grep -qx 'Exec=svga 4 5 6 7' "$root/usr/share/applications/tarvo-svga.desktop" || fail "svga entry"
grep -qx 'Exec=huepix 1 2 3 4 5 6 6' "$root/usr/share/applications/tarvo-huepix.desktop" ||
  fail "huepix entry"
doc=$root/usr/share/doc/tarvo-testpictures
head -1 "$doc/copyright" | grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
  fail "copyright is not machine-readable"
gzip -dc "$doc/changelog.gz" | head -1 | grep -q '^tarvo-testpictures (' || fail "changelog.gz"
gzip -dc "$root/usr/share/man/man1/vgatest-de.1.gz" | grep -q '^\.TH "vgatest"' ||
  fail "vgatest-de.1 is not the vgatest page"

# The installed programs, headless: a shot, the closing text, an export.
"$root/usr/bin/svga" --headless --keys="F7" --shots="$scratch/shots" 4 5 6 7 >/dev/null ||
  fail "svga exit code $?"
[ -f "$scratch/shots/0001.png" ] && [ -f "$scratch/shots/end.png" ] || fail "svga wrote no shots"
out=$("$root/usr/bin/vgatest-de" --headless --keys="Esc")
case $out in *"Dieses Programm unterstützt"*) ;; *) fail "vgatest-de closing text: $out" ;; esac
"$root/usr/bin/huepix" --export="$scratch/usb" --quiet 1 2 3 4 5 6 6 || fail "huepix export"
[ -f "$scratch/usb/index.html" ] && [ -f "$scratch"/usb/huepix/*-f8-colour-chart-1280x1024.png ] ||
  fail "huepix export incomplete"
# The installed README's commands, on the installed programs.
bash "$(dirname "$0")/../../scripts/doc-commands.sh" --installed "$doc/README.md" "$root/usr/bin" ||
  fail "the installed README's commands"
echo "package test: $(basename "$deb") builds, unpacks and runs"
