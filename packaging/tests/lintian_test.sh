#!/usr/bin/env bash
# Builds the Debian package from a build tree and checks it with lintian --pedantic: no error and
# no warning, and every tag that remains (informational or pedantic) explained in
# packaging/README. Without lintian the test is skipped (exit 77), or fails with CI=true.
# Usage: lintian_test.sh BUILD_DIR PACKAGING_DIR
set -euo pipefail
build=$1
packaging=$2

fail() { echo "lintian test: $*" >&2; exit 1; }

if ! command -v lintian >/dev/null 2>&1; then
  [ "${CI:-}" = true ] && fail "CI=true and lintian is not installed (scripts/install-deps.sh)"
  echo "lintian test: skipped, not passed: lintian is not installed"
  exit 77
fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch" >"$scratch/cpack.log" 2>&1 ||
  { cat "$scratch/cpack.log" >&2; fail "cpack failed"; }
debs=("$scratch"/tarvo-testpictures_*.deb)
[ -f "${debs[0]}" ] || fail "no .deb in $scratch"

# lintian warns on stderr when run as root; the tags come on stdout.
lintian --pedantic --display-info --no-tag-display-limit "${debs[0]}" >"$scratch/tags" \
  2>"$scratch/lintian.err" || true
grep -v 'running with root privileges' "$scratch/lintian.err" >&2 || true
if grep -E '^[EW]: ' "$scratch/tags" >&2; then fail "errors or warnings above"; fi

unexplained=0
while read -r tag; do
  if ! grep -qF -- "$tag" "$packaging/README"; then
    echo "lintian test: tag $tag is not explained in packaging/README" >&2
    unexplained=1
  fi
done < <(sed -nE 's/^[IPX]: [^ ]+: ([^ ]+).*/\1/p' "$scratch/tags" | sort -u)
[ "$unexplained" -eq 0 ] || { cat "$scratch/tags" >&2; fail "unexplained tags"; }
echo "lintian test: $(basename "${debs[0]}"): no error, no warning; $(wc -l <"$scratch/tags") tags explained"
