#!/bin/sh
# At the main menu the game has not loaded FFmpeg: it opens the encoder only to write a video.
set -u
game="$1"
dir=$(mktemp -d)
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
"$game" --headless --frames 100000000 --save-dir "$dir" >"$dir/log" 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null; wait $pid 2>/dev/null; rm -rf "$dir"' EXIT
i=0
until grep -q "DeleteUnusedPolaroids" "$dir/log"; do
  i=$((i + 1))
  if [ "$i" -gt 1000 ] || ! kill -0 $pid 2>/dev/null; then
    echo "the game never reached the main menu"
    cat "$dir/log"
    exit 1
  fi
  sleep 0.1
done
if grep -E "libav(codec|format)|libx264" /proc/$pid/maps; then
  echo "the video encoder's libraries are loaded at the main menu"
  exit 1
fi
if ! grep -q "libSDL2" /proc/$pid/maps; then
  echo "could not read the game's libraries"
  exit 1
fi
