# Shared by the bench scripts that run a program on an X server of their own (source it).

# Starts Xvfb with a screen of $1 (WxH) in folder $2; sets `server` (its pid) and `display`.
start_xvfb() {
  Xvfb -displayfd 9 -screen 0 "$1x24" -nolisten tcp -noreset 9>"$2/number" 2>/dev/null &
  server=$!
  for _ in $(seq 100); do [ -s "$2/number" ] && break; sleep 0.1; done
  display=":$(head -1 "$2/number")"
}

# Types the keys $1 (xdotool names, blank-separated) on $display, with time to draw each.
type_keys() {
  for key in $1; do
    DISPLAY=$display xdotool key --delay 30 "$key"
    sleep "${2:-0.5}"
  done
}

# The CPU clock ticks (user + system) that process $1 has taken.
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

# Ends the program $1 and the X server.
stop_case() {
  kill "$1" 2>/dev/null || true
  wait "$1" 2>/dev/null || true
  kill "$server"
  wait "$server" 2>/dev/null || true
}
