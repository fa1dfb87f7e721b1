#!/usr/bin/env bash
# Checks what a built .deb holds, unpacks it with dpkg -x into a scratch root and runs the
# installed programs headless. TARVO_EMULATOR (such as qemu-aarch64) runs the programs of
# another architecture.
# Usage: package_test.sh DEB
set -euo pipefail
deb=$(realpath "$1")
read -r -a emulator <<<"${TARVO_EMULATOR:-}"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() { echo "package test: $*" >&2; exit 1; }
# A gzipped file's text, unpacked into the scratch folder first: a reader that stops early (grep
# -q, head) would leave gzip killed by SIGPIPE, and the check failed under pipefail.
unzipped() {
  gzip -dc "$1" >"$scratch/unzipped"
  echo "$scratch/unzipped"
}

dpkg-deb --field "$deb" Package Depends Built-Using >"$scratch/fields"
grep -q '^Package: tarvo-testpictures$' "$scratch/fields" || fail "wrong package name"
grep -q '^Depends:.*libpng' "$scratch/fields" || fail "no dependency on libpng: $(cat "$scratch/fields")"
for source in hershey-fonts console-data console-setup; do
  grep -qE "^Built-Using:.* $source \(= [^)]+\)" "$scratch/fields" ||
    fail "Built-Using does not name $source: $(cat "$scratch/fields")"
done

root=$scratch/root
dpkg -x "$deb" "$root"
for program in vgatest vgatest-de svga huepix; do
  [ -x "$root/usr/bin/$program" ] || fail "usr/bin/$program missing"
  page=$root/usr/share/man/man1/$program.1.gz
  [ -e "$page" ] || fail "man page of $program missing"
  grep -q '^\.SH HOST OPTIONS' "$(unzipped "$page")" || fail "$program.1 has no host options"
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
grep -q '^tarvo-testpictures (' "$(unzipped "$doc/changelog.gz")" || fail "changelog.gz"
grep -q '^\.TH "vgatest"' "$(unzipped "$root/usr/share/man/man1/vgatest-de.1.gz")" ||
  fail "vgatest-de.1 is not the vgatest page"

# The installed programs, headless: a shot, the closing text, an export.
"${emulator[@]}" "$root/usr/bin/svga" --headless --keys="F7" --shots="$scratch/shots" 4 5 6 7 \
  >/dev/null || fail "svga exit code $?"
[ -f "$scratch/shots/0001.png" ] && [ -f "$scratch/shots/end.png" ] || fail "svga wrote no shots"
out=$("${emulator[@]}" "$root/usr/bin/vgatest-de" --headless --keys="Esc")
case $out in *"Dieses Programm unterstützt"*) ;; *) fail "vgatest-de closing text: $out" ;; esac
"${emulator[@]}" "$root/usr/bin/huepix" --export="$scratch/usb" --quiet 1 2 3 4 5 6 6 ||
  fail "huepix export"
[ -f "$scratch/usb/index.html" ] && [ -f "$scratch"/usb/huepix/*-f8-colour-chart-1280x1024.png ] ||
  fail "huepix export incomplete"
# The installed README's commands, on the installed programs.
readme=$doc/README.md
[ -f "$readme" ] || readme=$(unzipped "$doc/README.md.gz")
bash "$(dirname "$0")/../../scripts/doc-commands.sh" --installed "$readme" "$root/usr/bin" ||
  fail "the installed README's commands"
echo "package test: $(basename "$deb") unpacks and runs"
