#!/usr/bin/env bash
# Presents per second and CPU of the running pictures on an X server of their own (Xvfb,
# 1920 x 1200, OpenGL on Mesa's CPU rasteriser): vgatest's running bar and svga's running lines
# at 1280 x 1024, each in a 1368 x 1026 window and full screen. The presents are counted by a
# small library put in front of SDL (LD_PRELOAD) that counts SDL_RenderPresent and the window
# surface updates.
#
#   bench/sdl/running-picture-rate.sh [build dir] [seconds per case]
#
# Needs Xvfb, xdotool and a C compiler. SDL_RENDER_DRIVER in the environment reaches the programs.
set -euo pipefail

build=${1:-build/default}
seconds=${2:-5}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat >"$work/count.c" <<'C'
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>
static long presents;
static int out = -2;
static void Count(void) {
  ++presents;
  if (out == -2) {
    const char* path = getenv("PRESENT_COUNT_FILE");
    out = path ? open(path, O_WRONLY | O_CREAT | O_TRUNC, 0644) : -1;
  }
  if (out >= 0) {
    char text[24];
    int n = snprintf(text, sizeof text, "%20ld\n", presents);
    if (pwrite(out, text, n, 0) < 0) out = -1;
  }
}
#define PASS_ON(ret, name, params, args)                      \
  ret name params {                                           \
    static ret(*real) params;                                 \
    if (!real) *(void**)&real = dlsym(RTLD_NEXT, #name);      \
    Count();                                                  \
    return real args;                                         \
  }
PASS_ON(void, SDL_RenderPresent, (void* r), (r))
PASS_ON(int, SDL_UpdateWindowSurface, (void* w), (w))
PASS_ON(int, SDL_UpdateWindowSurfaceRects, (void* w, const void* r, int n), (w, r, n))
C
cc -O2 -shared -fPIC -o "$work/count.so" "$work/count.c" -ldl

source "$(dirname "$0")/xvfb-case.sh"

run_case() {
  local label=$1 size=$2 keys=$3
  shift 3
  local tmp="$work/case"
  mkdir -p "$tmp"
  start_xvfb 1920x1200 "$tmp"
  DISPLAY=$display LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy \
    PRESENT_COUNT_FILE="$tmp/count" LD_PRELOAD="$work/count.so" "$@" >/dev/null 2>"$tmp/err" &
  local program=$!
  sleep 1.5
  local window
  window=$(DISPLAY=$display xdotool search --sync --pid "$program" | head -1)
  [ "$size" = full ] || DISPLAY=$display xdotool windowsize "$window" ${size/x/ }
  sleep 0.5
  type_keys "$keys" 0.7
  sleep 1
  local p0 s0 c0 p1 s1 c1
  p0=$(cpu_ticks $program) s0=$(cpu_ticks $server) c0=$(cat "$tmp/count")
  sleep "$seconds"
  p1=$(cpu_ticks $program) s1=$(cpu_ticks $server) c1=$(cat "$tmp/count")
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
