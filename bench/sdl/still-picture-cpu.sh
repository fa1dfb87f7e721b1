#!/usr/bin/env bash
# CPU that the programs take while a picture stands still on an X server of their own (Xvfb),
# beside a running picture for scale. Each case: start the program, type its keys, let it settle,
# then count the CPU time of the program and of the X server over a few seconds.
#
#   bench/sdl/still-picture-cpu.sh [build dir] [seconds per case]
#
# Needs Xvfb and xdotool (scripts/install-deps.sh).
set -euo pipefail

build=${1:-build/default}
seconds=${2:-5}
screen=1920x1080

source "$(dirname "$0")/xvfb-case.sh"

run_case() {
  local label=$1 keys=$2
  shift 2
  local tmp
  tmp=$(mktemp -d)
  start_xvfb "$screen" "$tmp"
  DISPLAY=$display SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} "$@" >/dev/null 2>"$tmp/err" &
  local program=$!
  sleep 1.5
  type_keys "$keys"
  sleep 1
  local p0 s0 p1 s1
  p0=$(cpu_ticks $program)
  s0=$(cpu_ticks $server)
  sleep "$seconds"
  p1=$(cpu_ticks $program)
  s1=$(cpu_ticks $server)
  local hz
  hz=$(getconf CLK_TCK)
  awk -v l="$label" -v p=$((p1 - p0)) -v s=$((s1 - s0)) -v hz="$hz" -v t="$seconds" \
    'BEGIN { printf "%-52s program %5.1f %%  X server %5.1f %%\n", l, 100 * p / hz / t, 100 * s / hz / t }'
  stop_case $program
  rm -rf "$tmp"
}

echo "CPU of one core, over ${seconds} s each, on Xvfb ${screen}"
run_case "huepix chart 1024x768, window, polling the keys" "F3" \
  "$build/huepix/huepix" --window 5 2 3
run_case "huepix chart 1024x768, full screen" "F3" "$build/huepix/huepix" 5 2 3
run_case "huepix menu, window" "" "$build/huepix/huepix" --window 5 2 3
run_case "svga menu, window, waiting for a key" "space" "$build/svga/svga" --window 4 5 6 7
run_case "vgatest crosshatch, window, waiting for a key" "F4" "$build/vgatest/vgatest" --window
run_case "vgatest running bar, window (changes every pass)" "alt+b" \
  "$build/vgatest/vgatest" --window
