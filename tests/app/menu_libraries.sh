#!/bin/sh
# At the main menu the game has not loaded FFmpeg: it opens the encoder only to write a video.
# With `svg`: the first start rasterises the art (opening librsvg) and caches it, and the next one,
# on that cache, reaches the main menu without librsvg or cairo in memory.
set -u
game="$1"
what="${2:-video}"
dir=$(mktemp -d)
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
pid=
trap 'if [ -n "$pid" ]; then kill $pid 2>/dev/null; wait $pid 2>/dev/null; fi; rm -rf "$dir"' EXIT

# Starts the game on the save folder and waits for its main menu.
to_menu() {
  : >"$dir/log"
  "$game" --headless --frames 100000000 --save-dir "$dir" >"$dir/log" 2>&1 &
  pid=$!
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
  if ! grep -q "libSDL2" /proc/$pid/maps; then
    echo "could not read the game's libraries"
    exit 1
  fi
}

stop() {
  kill $pid
  wait $pid 2>/dev/null
  pid=
}

to_menu
if grep -E "libav(codec|format)|libx264" /proc/$pid/maps; then
  echo "the video encoder's libraries are loaded at the main menu"
  exit 1
fi
[ "$what" = svg ] || exit 0

if ! grep -q "librsvg" /proc/$pid/maps; then
  echo "the first start did not rasterise its art"
  exit 1
fi
stop
to_menu
if ! grep -q "from the cache" "$dir/log"; then
  echo "the second start did not read its art from the cache"
  cat "$dir/log"
  exit 1
fi
if grep -E "librsvg|libcairo\.so" /proc/$pid/maps; then
  echo "the SVG library is loaded at the main menu although the art came from its cache"
  exit 1
fi
