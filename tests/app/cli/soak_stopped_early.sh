#!/bin/sh
# A soak shared out over worker processes prints each life's line as the life ends, so a soak
# stopped long before its end has already told the lives it played.
#   soak_stopped_early.sh <sprigel-cli>
set -u
cli=$1
dir=$(mktemp -d)
"$cli" soak --lives 500 --seed 1 --jobs 2 >"$dir/out" 2>"$dir/err" &
pid=$!
trap 'kill $pid 2>/dev/null; wait $pid 2>/dev/null; rm -rf "$dir"' EXIT
tries=0
while ! grep -q '^life ' "$dir/out" && [ $tries -lt 1200 ]; do
  if ! kill -0 $pid 2>/dev/null; then
    echo "the soak ended before it told any life"
    cat "$dir/err"
    exit 1
  fi
  sleep 0.1
  tries=$((tries + 1))
done
if ! grep -q '^life ' "$dir/out"; then
  echo "no life told within two minutes"
  exit 1
fi
if ! kill -0 $pid 2>/dev/null || grep -q 'lives passed' "$dir/out"; then
  echo "the soak had already ended: nothing shows the lines came early"
  exit 1
fi
kill $pid
wait $pid 2>/dev/null
grep -q '^life ' "$dir/out"
