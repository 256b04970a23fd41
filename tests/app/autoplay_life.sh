#!/bin/sh
# Lives played by --autoplay, by keys and pointer under the HUD: a mission life runs to its game-over
# card, saves its video into the desktop's videos folder and exits 0, with its polaroids saved and
# one life counted in data.dta; a free life is kept in life.dta while it plays; --autopilot gets
# through the sprout menu.
set -u
game="$1"
cli="$2"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
fail() {
  echo "$1"
  tail -n 30 "$dir/log"
  exit 1
}

mkdir -p "$dir/config" "$dir/videos"
echo "XDG_VIDEOS_DIR=\"$dir/videos\"" >"$dir/config/user-dirs.dirs"
XDG_CONFIG_HOME="$dir/config" "$game" --headless --autoplay --save-video --mode mission --mission 1 --seed 3 \
  --save-dir "$dir/mission" >"$dir/log" 2>&1
status=$?
[ "$status" -eq 0 ] || fail "the mission life ended with status $status"
grep -q "OverlayGameOver\] OnButtonPressed -> btGuardar" "$dir/log" || fail "the card's save-video button was not pressed"
# It met people through the panel and answered counter-reactions by their keys.
grep -Eq "\[Autoplay\] [1-9][0-9]* meetings chosen, [1-9][0-9]* answers" "$dir/log" ||
  fail "no meetings or no answers were played by the keys"
polaroid=$(ls "$dir/mission/polaroids" | head -n 1)
[ -n "$polaroid" ] || fail "no polaroid saved"
# A PNG: its signature, then a 1080x1080 header.
head -c 24 "$dir/mission/polaroids/$polaroid" | od -An -tx1 | tr -d ' \n' |
  grep -q '^89504e470d0a1a0a0000000d494844520000043800000438$' || fail "the polaroid $polaroid is no 1080x1080 PNG"
"$cli" decode "$dir/mission/data.dta" | grep -q '"totalDifferentLifes":1,' || fail "data.dta does not count one life"
video=$(ls "$dir/videos"/*.mp4 2>/dev/null | head -n 1)
[ -n "$video" ] && [ -s "$video" ] || fail "no video in the videos folder"
if command -v ffprobe >/dev/null 2>&1; then
  ffprobe -v error -select_streams v:0 -show_entries stream=codec_name,width,height,r_frame_rate -of csv=p=0 \
    "$video" | grep -q '^h264,1080,1080,60/1$' || fail "the video is no h264 1080x1080 at 60 fps"
fi

# A free life is written from its first moment; its run stops early here, before the card.
"$game" --headless --autoplay --mode free --seed 3 --frames 900 --save-dir "$dir/free" >"$dir/log" 2>&1
[ -s "$dir/free/life.dta" ] || fail "the free life left no life.dta while it played"
"$cli" decode "$dir/free/life.dta" | grep -q '"seed":"3"' || fail "life.dta is not the life of seed 3"

# Through the menus: keys open the sprout menu of a new life, where the player at the keys wakes the
# sprout, types its name and goes on to the life.
"$game" --headless --autopilot --frames 1200 --press Down@600 --press Return@610 --press Return@660 \
  --save-dir "$dir/menus" >"$dir/log" 2>&1
grep -q "\[SproutMenu\] - ContinueToGame" "$dir/log" || fail "the sprout menu was not passed"
grep -q "GameMenu Init" "$dir/log" || fail "no life opened under the HUD after the sprout menu"
exit 0
