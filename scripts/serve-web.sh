#!/usr/bin/env bash
# Serves the pages of the web build on the loopback address, for a look in a browser on this
# machine: scripts/serve-web.sh [PORT] (default 8018), then open http://127.0.0.1:PORT/.
# Builds the web preset first when its pages are missing.
set -euo pipefail
cd "$(dirname "$0")/.."

port=${1:-8018}
case $port in
  '' | *[!0-9]*) echo "serve-web: the port must be a number, not '$port'" >&2; exit 2 ;;
esac
site=build/web/site
if [ ! -f "$site/index.html" ]; then
  cmake --preset web >/dev/null
  cmake --build --preset web
fi
echo "serve-web: http://127.0.0.1:$port/ (Ctrl+C ends)"
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$site"
