#!/bin/sh
# Runs one fuzz target over its seeds, keeping what it finds in a corpus folder of its own.
#   run_fuzzer.sh <target> <seeds folder> <corpus folder> [--fresh] [libFuzzer options...]
# --fresh starts the corpus folder empty (the test suite's short runs); crashes land beside it.
set -eu
target=$1 seeds=$2 corpus=$3
shift 3
if [ "${1:-}" = "--fresh" ]; then
  shift
  rm -rf "$corpus"
fi
mkdir -p "$corpus" "$corpus.crashes"
exec "$target" -artifact_prefix="$corpus.crashes/" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
  "$@" "$corpus" "$seeds"
