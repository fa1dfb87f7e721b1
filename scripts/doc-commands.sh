#!/usr/bin/env bash
# Runs the commands that a README or a man page shows, each as it stands, and checks what the
# text says they do, so that the documents cannot drift from the programs. A command that needs
# a monitor under repair is run without any display: it must get as far as opening graphics. A
# command that changes the system, or builds and tests the project, is named with the reason it
# is not run. Every command of a document must be known here, and every README command known
# here must be in the project's README.
#
# Usage: doc-commands.sh --sources README BUILD_DIR   the project's README, programs of BUILD_DIR
#        doc-commands.sh --installed README BIN_DIR   an installed README, programs in BIN_DIR
#        doc-commands.sh --man PAGE.scd BUILD_DIR     a man page's source, programs of BUILD_DIR
# TARVO_BUILD_HAS_DISPLAY=0 for programs built without SDL: --list-modes then only says so.
# TARVO_EMULATOR (such as qemu-aarch64) runs programs of another architecture: each program is
# then called through a script that starts it in the emulator.
set -euo pipefail
form=$1
readme=$(realpath "$2")
programs=$(realpath "$3")

fail() { echo "doc-commands: $*" >&2; exit 1; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
usb=$scratch/usb

# Programs of another architecture: a tree of the same layout whose programs are scripts that
# start the real ones in the emulator.
if [ -n "${TARVO_EMULATOR:-}" ]; then
  for program in vgatest/vgatest vgatest/vgatest-de svga/svga huepix/huepix; do
    [ "$form" = --installed ] && program=${program#*/}
    [ -x "$programs/$program" ] || fail "no $programs/$program to emulate"
    mkdir -p "$(dirname "$scratch/emulated/$program")"
    printf '#!/bin/sh\nexec %s %q "$@"\n' "$TARVO_EMULATOR" "$programs/$program" \
      >"$scratch/emulated/$program"
    chmod +x "$scratch/emulated/$program"
  done
  programs=$scratch/emulated
fi

# A README's commands: the lines of its indented code blocks, without a trailing "  # comment";
# text hidden in "<!-- installed:" comments is the installed README's, not this one's. A man
# page's: its tab-indented lines that begin with a program's name.
if [ "$form" = --man ]; then
  mapfile -t commands < <(sed -nE 's/^\t((vgatest|vgatest-de|svga|huepix)( .*)?)$/\1/p' "$readme")
else
  mapfile -t commands < <(awk '
    /^<!-- installed:$/ { hidden = 1; next }
    hidden && /^-->$/ { hidden = 0; next }
    !hidden && /^    [^ ]/ {
      line = substr($0, 5); sub(/  +# .*$/, "", line); sub(/ +$/, "", line); print line
    }
  ' "$readme")
fi
[ ${#commands[@]} -gt 0 ] || fail "no commands in $readme"

case $form in
  --sources)
    # The README's "export PATH=..." line, run in a copy of the source folder whose build/default
    # is the build under test, must put the programs on the PATH.
    mkdir -p "$scratch/source/build"
    ln -s "$programs" "$scratch/source/build/default"
    ;;
  --installed)
    grep -nE '\./build|build/default|docs/|\./scripts|!\[' "$readme" >&2 &&
      fail "the installed README speaks of the sources"
    PATH=$programs:$PATH
    ;;
  --man) PATH=$programs/vgatest:$programs/svga:$programs/huepix:$PATH ;;
  *) fail "first word --sources, --installed or --man" ;;
esac

png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{ print $1*16777216+$2*65536+$3*256+$4 "x" $5*16777216+$6*65536+$7*256+$8 }'; }
pixels() { convert "$1" -depth 8 rgb:- | md5sum; }

# Runs a command in a folder of its own, with the USB stick's folder in the scratch folder.
run() {
  local command=$1 folder code=0
  folder=$(mktemp -d "$scratch/run.XXXX")
  local here=${command//\/media\/usb\/testbilder/$usb}
  (cd "$folder" && eval "${here//\/media\/usb\/pictures/$usb}") >"$scratch/out" \
    2>"$scratch/err" || code=$?
  [ "$code" -eq 0 ] || { cat "$scratch/err" >&2; fail "exit code $code from: $command"; }
  last=$folder
}

# Full screen on a monitor: without a display the program must still take its command line and
# get to opening graphics, which then fails.
on_display() {
  local command=$1 code=0
  (cd "$scratch" && env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=none timeout 60 \
    bash -c "$command") >"$scratch/out" 2>"$scratch/err" || code=$?
  [ "$code" -eq 1 ] && grep -q 'Graphics hardware not detected' "$scratch/out" &&
    grep -q 'no display for the graphics' "$scratch/err" ||
    { cat "$scratch/out" "$scratch/err" >&2; fail "did not get to the graphics: $command"; }
}

expect_files() {
  for file in "$@"; do [ -f "$file" ] || fail "no $file after: $command"; done
}

known=(
  './scripts/install-deps.sh && cmake --preset default && cmake --build --preset default'
  'export PATH="$PWD/build/default/vgatest:$PWD/build/default/svga:$PWD/build/default/huepix:$PATH"'
  'vgatest'
  './scripts/test.sh'
  'svga 4 5 6 7'
  'huepix 1 2 3 4 5 6 6'
  'svga --display=1 4 5 6 7'
  'vgatest --window'
  'sudo usermod -aG video,input "$USER"'
  'svga --list-modes'
  'vgatest --headless --keys="F4 Alt+F3 Esc" --shots=shots'
  'vgatest --export=/media/usb/testbilder'
  'svga    --export=/media/usb/testbilder 4 5 6 7'
  'huepix  --export=/media/usb/testbilder 1 2 3 4 5 6 6'
  'svga --export=/media/usb/testbilder --export-rgb --aspect=4:3 4 5 6 7'
  'svga --headless --keys="F8 Right Right Right" --shots=shots 4 5 6 7'
  'cmake --workflow --preset windows'
  './scripts/package.sh'
  'sudo apt install ./build/package/first/tarvo-testpictures_1.0.0_amd64.deb'
)

ran=0
for command in "${commands[@]}"; do
  case $command in
    './scripts/install-deps.sh && cmake --preset default && cmake --build --preset default')
      continue ;;  # installs and builds: the tests run in the build it makes
    './scripts/test.sh') continue ;;  # the whole suite, this test included
    'sudo usermod -aG video,input "$USER"') continue ;;  # changes the user's groups
    'cmake --workflow --preset windows') continue ;;  # scripts/test.sh builds it and tests it
    './scripts/package.sh') continue ;;  # builds the packages; scripts/test.sh runs it
    'sudo apt install ./build/package/first/tarvo-testpictures_1.0.0_amd64.deb')
      continue ;;  # installs on the system; the package test unpacks it instead
    'export PATH='*)
      [ "$form" = --sources ] || fail "export PATH in the installed README"
      eval "$(cd "$scratch/source" && eval "$command" && declare -p PATH)"
      for program in vgatest vgatest-de svga huepix; do
        [[ $(command -v "$program") == "$scratch/source/build/default/"* ]] ||
          fail "after the README's export PATH, $program is $(command -v "$program" || echo missing)"
      done ;;
    'vgatest' | 'svga 4 5 6 7' | 'huepix 1 2 3 4 5 6 6' | 'svga --display=1 4 5 6 7' | \
      'vgatest --window')
      on_display "$command" ;;
    'svga --list-modes')
      if [ "${TARVO_BUILD_HAS_DISPLAY:-1}" = 0 ]; then
        code=0
        svga --list-modes >"$scratch/out" 2>"$scratch/err" || code=$?
        [ "$code" -eq 1 ] && grep -q 'this build has no display support' "$scratch/err" ||
          fail "a build without SDL: $command"
      else
        SDL_VIDEODRIVER=dummy run "$command"
        grep -q '^Modes of the driver VGA16' "$scratch/out" || fail "no modes from: $command"
      fi ;;
    'vgatest --headless --keys="F4 Alt+F3 Esc" --shots=shots')
      run "$command"
      expect_files "$last"/shots/{0001,0002,0003,end}.png ;;
    'vgatest --export=/media/usb/testbilder' | 'svga    --export=/media/usb/testbilder 4 5 6 7')
      run "$command" ;;
    'huepix  --export=/media/usb/testbilder 1 2 3 4 5 6 6')
      run "$command"
      expect_files "$usb"/index.html "$usb"/vgatest/*-alt-f3-combi-640x480.png \
        "$usb"/svga/*-f7-raster-800x600.png "$usb"/svga/*-right-3-colour-bars-1024x768.png \
        "$usb"/huepix/*-f8-colour-chart-1280x1024.png
      cp "$usb"/svga/*-right-3-colour-bars-1024x768.png "$scratch/colour-bars.png" ;;
    'svga --export=/media/usb/testbilder --export-rgb --aspect=4:3 4 5 6 7' | \
      'svga --export=/media/usb/pictures --export-rgb --aspect=4:3 4 5 6 7')
      run "$command"
      # 640 x 350 becomes 640 x 480, 1280 x 1024 becomes 1368 x 1026.
      [ "$(png_size "$usb"/svga/*-f5-raster-640x350.png)" = 640x480 ] &&
        [ "$(png_size "$usb"/svga/*-f9-raster-1280x1024.png)" = 1368x1026 ] ||
        fail "not stretched to 4:3: $command" ;;
    'svga --headless --keys="F8 Right Right Right" --shots=shots 4 5 6 7')
      run "$command"
      [ -f "$scratch/colour-bars.png" ] || fail "run the README's exports before: $command"
      [ "$(pixels "$last/shots/end.png")" = "$(pixels "$scratch/colour-bars.png")" ] ||
        fail "end.png is not the svga export of right-3-colour-bars-1024x768: $command" ;;
    'svga --headless --keys=F7 --shots=shots 4 5 6 7')
      run "$command"
      [ "$(png_size "$last/shots/end.png")" = 800x600 ] || fail "not the 800 x 600 card: $command" ;;
    'huepix --headless --keys=F8 --shots=shots 1 2 3 4 5 6 6')
      run "$command"
      [ "$(png_size "$last/shots/end.png")" = 1280x1024 ] || fail "not the chart at 1280 x 1024: $command" ;;
    'vgatest --export=/media/usb/pictures --aspect=4:3')
      run "$command"
      # 640 x 350 (the test card, Alt+5) becomes 640 x 480.
      expect_files "$usb"/index.html
      [ "$(png_size "$(echo "$usb"/vgatest/*-alt-5-*640x350.png)")" = 640x480 ] ||
        fail "not stretched to 4:3: $command" ;;
    'huepix --export=/media/usb/pictures 1 2 3 4 5 6 6')
      run "$command"
      expect_files "$usb"/index.html "$usb"/huepix/*-f8-colour-chart-1280x1024.png ;;
    *) fail "a command this script does not know; add it with its check: $command" ;;
  esac
  ran=$((ran + 1))
done

# Looked up without a pipe: under pipefail a grep that stops at its first match can leave the
# writer of the pipe killed by SIGPIPE, and the lookup failed.
in_document() {
  local line
  for line in "${commands[@]}"; do [ "$line" = "$1" ] && return 0; done
  return 1
}
if [ "$form" = --sources ]; then
  for command in "${known[@]}"; do
    in_document "$command" || fail "no longer in the README, take it out of this script: $command"
  done
fi
echo "doc-commands: $ran of ${#commands[@]} commands of $(basename "$readme") run and checked"
