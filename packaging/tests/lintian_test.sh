#!/usr/bin/env bash
# lintian --pedantic on a .changes (the source package and its binary packages): no error and
# no warning, and every tag that remains (informational or pedantic) explained in the notes,
# with its context: below their line "Tags that lintian still shows", the notes give each tag
# on a line of its own, "- " and then the tag exactly as lintian shows it after the severity,
# followed by the reason. Without lintian the test is skipped (exit 77), or fails with CI=true.
# Usage: lintian_test.sh CHANGES NOTES
#        lintian_test.sh --tags LINTIAN_OUTPUT NOTES   the check on lintian's output as given
set -euo pipefail

fail() { echo "lintian test: $*" >&2; exit 1; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

if [ "$1" = --tags ]; then
  cp "$2" "$scratch/tags"
  changes=$2
  notes=$3
else
  changes=$1
  notes=$2
  if ! command -v lintian >/dev/null 2>&1; then
    [ "${CI:-}" = true ] && fail "CI=true and lintian is not installed (scripts/install-deps.sh --test)"
    echo "lintian test: skipped, not passed: lintian is not installed"
    exit 77
  fi
  # lintian warns on stderr when run as root; the tags come on stdout.
  lintian --pedantic --display-info --tag-display-limit 0 "$changes" >"$scratch/tags" \
    2>"$scratch/lintian.err" || true
  grep -v 'running with root privileges' "$scratch/lintian.err" >&2 || true
fi
if grep -E '^[EW]: ' "$scratch/tags" >&2; then fail "errors or warnings above"; fi

# Each tag with its package and context, and the tags the notes explain.
sed -nE 's/^[IPX]: (.*)$/\1/p' "$scratch/tags" | sort -u >"$scratch/shown"
awk '/^Tags that lintian still shows/ { below = 1 } below && /^- / { print substr($0, 3) }' \
  "$notes" >"$scratch/explained"
unexplained=0
while IFS= read -r tag; do
  if ! grep -qxF -- "$tag" "$scratch/explained"; then
    echo "lintian test: not explained in $(basename "$notes"): $tag" >&2
    unexplained=1
  fi
done <"$scratch/shown"
[ "$unexplained" -eq 0 ] || fail "unexplained tags"
echo "lintian test: $(basename "$changes"): no error, no warning; $(wc -l <"$scratch/shown") tags, each explained"
