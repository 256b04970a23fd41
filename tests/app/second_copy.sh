#!/bin/sh
# A copy of the game started on a save folder that another copy holds ends with status 3, says why
# on standard error and writes no save; alone, the same run starts and saves.
set -u
game="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
mkdir "$dir/saves"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
flock -o "$dir/saves" "$game" --headless --frames 600 --save-dir "$dir/saves" >/dev/null 2>"$dir/stderr"
status=$?
if [ "$status" -ne 3 ]; then
  echo "expected exit status 3, got $status"
  cat "$dir/stderr"
  exit 1
fi
if ! grep -q "the game is already running" "$dir/stderr"; then
  echo "nothing said on standard error"
  cat "$dir/stderr"
  exit 1
fi
if [ -e "$dir/saves/data.dta" ]; then
  echo "the second copy wrote a save"
  exit 1
fi
# With a window it asks the player first (after the logo); closed unanswered, it still ends with
# status 3.
flock -o "$dir/saves" "$game" --frames 700 --save-dir "$dir/saves" >/dev/null 2>&1
status=$?
if [ "$status" -ne 3 ]; then
  echo "with a window: expected exit status 3, got $status"
  exit 1
fi
if ! "$game" --headless --frames 700 --save-dir "$dir/saves" >/dev/null 2>&1; then
  echo "a lone copy failed"
  exit 1
fi
if [ ! -e "$dir/saves/data.dta" ]; then
  echo "a lone copy saved nothing"
  exit 1
fi
