#!/usr/bin/env bash
# Renews the lists the docs hold as the programs' tables give them (vgatest's keys in its man
# page and in docs/vgatest.md): builds the tool in the default build and rewrites each list
# between its marker lines "generated: NAME" and "end: NAME". The test docs_tests fails while a
# list is stale; the key tables and counts the docs keep by hand it names line by line.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ $# -ne 0 ]; then
  echo "usage: $0" >&2
  exit 2
fi

cmake --preset default >/dev/null
cmake --build --preset default --target renew_doc_lists
./build/default/docs/check/renew_doc_lists .
