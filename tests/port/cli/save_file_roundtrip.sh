#!/bin/sh
# sprigel-cli encode then decode gives the record back; unreadable input fails with a message.
#   save_file_roundtrip.sh <sprigel-cli> <cipher settings file>
set -eu
cli=$1
settings=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

printf '%s\n' '{"lang":"jp","names":["かぶ太郎"],"totalYears":12}' > "$dir/record.json"
"$cli" encode "$dir/record.json" "$dir/data.dta" --cipher-settings "$settings"
if grep -q '{' "$dir/data.dta"; then echo "encoded file is not enveloped" >&2; exit 1; fi
out=$("$cli" decode "$dir/data.dta")
[ "$out" = '{"lang":"jp","names":["かぶ太郎"],"totalYears":12}' ] || { echo "decoded: $out" >&2; exit 1; }

echo 'not a save' > "$dir/bad.dta"
if "$cli" decode "$dir/bad.dta" 2> "$dir/err"; then echo "garbage decoded" >&2; exit 1; fi
grep -q 'does not hold a readable save' "$dir/err"
if "$cli" encode "$dir/missing.json" "$dir/out.dta" 2> "$dir/err"; then echo "missing input encoded" >&2; exit 1; fi
grep -q 'cannot read' "$dir/err"
[ ! -e "$dir/out.dta" ]
echo ok
