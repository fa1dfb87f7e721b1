#!/usr/bin/env bash
# Renews the whole-picture references on purpose: builds the default build, draws every picture
# again, writes references/pictures.tsv and the images of the pictures that changed, and a page
# that shows each changed picture beside its former reference. Look at that page (magnified)
# before committing the new table. As a second step it renews the lists the docs hold as the
# tables give them (scripts/renew-doc-lists.sh), so that a picture added or removed is in both.
#
#   scripts/renew-references.sh           renew references/ and the docs' lists, write the
#                                         review page
#   scripts/renew-references.sh REVISION  only write the review page: the pictures as drawn now
#                                         against the references of REVISION; references/ is
#                                         left alone (review pages are never committed)
set -euo pipefail
cd "$(dirname "$0")/.."

if [ $# -gt 1 ]; then
  echo "usage: $0 [REVISION]" >&2
  exit 2
fi

cmake --preset default >/dev/null
cmake --build --preset default --target renew_references
review=build/default/reference-review

if [ $# -eq 0 ]; then
  ./build/default/references/renew_references references "$review"
  git status --short references | head -n 20
  ./scripts/renew-doc-lists.sh
  exit 0
fi

commit=$(git rev-parse --verify --quiet --end-of-options "$1^{commit}") || {
  echo "$0: not a revision: $1" >&2
  exit 2
}
former=$(mktemp -d)
trap 'rm -rf "$former"' EXIT
git archive "$commit" references/pictures.tsv references/images | tar -x -C "$former"
./build/default/references/renew_references "$former/references" "$review"
