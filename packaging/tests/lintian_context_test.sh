#!/usr/bin/env bash
# The lintian test's own check, on lintian output given: a tag counts as explained only with the
# context the notes give it, and an error or warning fails whatever the notes say.
# Usage: lintian_context_test.sh NOTES
set -euo pipefail
notes=$1
here=$(dirname "$0")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "lintian context test: $*" >&2; exit 1; }

explained='I: tarvo-testpictures: spelling-error-in-binary withe with [usr/bin/vgatest]'
printf '%s\n' "$explained" >"$scratch/explained"
bash "$here/lintian_test.sh" --tags "$scratch/explained" "$notes" >/dev/null ||
  fail "an explained tag was refused: $explained"

for shown in 'I: tarvo-testpictures: spelling-error-in-binary nam name [usr/bin/vgatest]' \
  'I: tarvo-testpictures: spelling-error-in-binary withe with [usr/bin/svga]' \
  'P: tarvo-testpictures source: spelling-error-in-binary withe with [usr/bin/vgatest]' \
  'W: tarvo-testpictures: spelling-error-in-binary withe with [usr/bin/vgatest]'; do
  printf '%s\n%s\n' "$explained" "$shown" >"$scratch/shown"
  if bash "$here/lintian_test.sh" --tags "$scratch/shown" "$notes" >/dev/null 2>&1; then
    fail "taken as explained: $shown"
  fi
done
echo "lintian context test: tags count as explained only with their context"
