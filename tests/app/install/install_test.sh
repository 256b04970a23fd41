#!/bin/sh
# Installs the build into a temporary folder (DESTDIR, prefix /usr), checks what a desktop expects of
# it, and runs the installed game headless from another folder.
#   install_test.sh <build folder> <app id>
set -eu
build=$1 id=$2
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
DESTDIR="$root/dest" cmake --install "$build" --prefix /usr >/dev/null
usr="$root/dest/usr"

fail() {
  echo "install test: $*" >&2
  exit 1
}
for file in bin/sprigel bin/sprigel-cli share/sprigel/assets/texts/texts-en.xml \
  share/sprigel/assets/scenery/scenery.json share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
  share/icons/hicolor/scalable/apps/$id.svg share/doc/sprigel/README.md; do
  [ -e "$usr/$file" ] || fail "$file is not installed"
done
# Each PNG icon is a PNG of its folder's size (the IHDR width and height).
for size in 16 22 24 32 48 64 128 256; do
  png="$usr/share/icons/hicolor/${size}x$size/apps/$id.png"
  [ -f "$png" ] || fail "no $size px icon"
  [ "$(od -An -tx1 -j16 -N8 "$png" | tr -d ' \n')" = "$(printf '%08x%08x' "$size" "$size")" ] ||
    fail "the $size px icon is not $size x $size"
done
if command -v appstreamcli >/dev/null 2>&1; then
  appstreamcli validate --no-net --pedantic "$usr/share/metainfo/$id.metainfo.xml" >"$root/appstream.log" 2>&1 ||
    { cat "$root/appstream.log"; fail "the AppStream metadata does not validate"; }
fi
if command -v desktop-file-validate >/dev/null 2>&1; then
  desktop-file-validate "$usr/share/applications/$id.desktop" || fail "the desktop entry does not validate"
fi

# From an unrelated folder, with a home of its own: the game must find its data beside itself.
mkdir "$root/elsewhere" "$root/home"
cd "$root/elsewhere"
HOME="$root/home" XDG_DATA_HOME="$root/home/.local/share" "$usr/bin/sprigel" --headless --frames 30 \
  --save-dir "$root/save" --screenshot "$root/shot.png" >"$root/game.log" 2>&1 ||
  { cat "$root/game.log"; fail "the installed game failed"; }
grep -q "Assets from $usr/share/sprigel/assets" "$root/game.log" ||
  { cat "$root/game.log"; fail "the installed game did not read its installed assets"; }
[ -s "$root/shot.png" ] || fail "the installed game saved no screenshot"
# The installed sprigel-cli plays a year of a life through the game, on the installed assets too.
HOME="$root/home" "$usr/bin/sprigel-cli" simulate --mode free --seed 2 --max-years 1 >"$root/life.json" \
  2>"$root/cli.log" || { cat "$root/cli.log"; fail "the installed sprigel-cli could not play a life"; }
grep -q '"yearsLived":1' "$root/life.json" || { cat "$root/life.json"; fail "no summary of a year of life"; }
if grep -q "No assets folder" "$root/cli.log"; then cat "$root/cli.log"; fail "sprigel-cli found no assets"; fi
echo "install test: installed under $usr and ran from $root/elsewhere"
