#!/usr/bin/env bash
# Renews the whole-picture references on purpose: builds the default build, draws every picture
# again, writes references/pictures.tsv and the images of the pictures that changed, and a page
# that shows each changed picture beside its former reference. Look at that page (magnified)
# before committing the new table.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset default >/dev/null
cmake --build --preset default --target renew_references
review=build/default/reference-review
./build/default/references/renew_references references "$review"
git status --short references | head -n 20
