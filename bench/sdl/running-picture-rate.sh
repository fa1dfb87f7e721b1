#!/usr/bin/env bash
# Presents per second and CPU of the running pictures on an X server of their own (Xvfb,
# 1920 x 1200, OpenGL on Mesa's CPU rasteriser): vgatest's running bar and svga's running lines
# at 1280 x 1024, each in a 1368 x 1026 window and full screen. The presents are counted by the
# build's present counter (platform/sdl/tests/xorg/PresentCounter.cpp) put in front of SDL
# (LD_PRELOAD), which counts SDL_RenderPresent and the window surface updates.
#
#   bench/sdl/running-picture-rate.sh [build dir] [seconds per case]
#
# Needs Xvfb and xdotool. SDL_RENDER_DRIVER in the environment reaches the programs.
set -euo pipefail

build=${1:-build/default}
seconds=${2:-5}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

counter=$build/platform/sdl/tests/libtarvo_present_counter.so
if [ ! -f "$counter" ]; then
  echo "running-picture-rate: build the present counter first ($counter)" >&2
  exit 1
fi

source "$(dirname "$0")/xvfb-case.sh"

run_case() {
  local label=$1 size=$2 keys=$3
  shift 3
  local tmp="$work/case"
  mkdir -p "$tmp"
  start_xvfb 1920x1200 "$tmp"
  DISPLAY=$display LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy \
    PRESENT_COUNT_FILE="$tmp/count" LD_PRELOAD="$counter" "$@" >/dev/null 2>"$tmp/err" &
  local program=$!
  sleep 1.5
  local window
  window=$(DISPLAY=$display xdotool search --sync --pid "$program" | head -1)
  [ "$size" = full ] || DISPLAY=$display xdotool windowsize "$window" ${size/x/ }
  sleep 0.5
  type_keys "$keys" 0.7
  sleep 1
  local p0 s0 c0 p1 s1 c1
  p0=$(cpu_ticks $program) s0=$(cpu_ticks $server) c0=$(awk '{print $1}' "$tmp/count")
  sleep "$seconds"
  p1=$(cpu_ticks $program) s1=$(cpu_ticks $server) c1=$(awk '{print $1}' "$tmp/count")
  local shown
  shown=$(DISPLAY=$display xdotool getwindowgeometry "$window" | awk '/Geometry/ {print $2}')
  awk -v l="$label" -v g="$shown" -v c=$((c1 - c0)) -v p=$((p1 - p0)) -v s=$((s1 - s0)) \
    -v hz="$(getconf CLK_TCK)" -v t="$seconds" 'BEGIN {
      printf "%-34s %-10s %6.1f presents/s  program %5.1f %%  X server %5.1f %%\n",
             l, g, c / t, 100 * p / hz / t, 100 * s / hz / t }'
  stop_case $program
  rm -rf "$tmp"
}

echo "Xvfb 1920x1200, ${seconds} s a case, CPU of one core${SDL_RENDER_DRIVER:+, SDL_RENDER_DRIVER=$SDL_RENDER_DRIVER}"
for size in 1368x1026 full; do
  run_case "vgatest running bar" "$size" "alt+b" "$build/vgatest/vgatest" \
    $([ "$size" = full ] || echo --window)
  run_case "svga running lines 1280x1024" "$size" "F9 Right Right" "$build/svga/svga" \
    $([ "$size" = full ] || echo --window) 4 5 6 7
done
