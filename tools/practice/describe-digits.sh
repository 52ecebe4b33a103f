#!/usr/bin/env bash
# Makes the glyph pattern table from the practice game page's digit fonts: renders the page's
# digit sheet (sheet=digits) in headless Chromium at device pixel ratio 1, cuts each font's row of
# digits 0 to 9, describes the glyphs with vantro-describe-glyphs exactly as the text reader cuts
# and describes them, and writes the two sections, in the table's order of characters, below the
# marker line of resources/glyphs/patterns.inc. The result is checked against the descriptions
# the page itself publishes (describe=1); any difference stops the script before writing.
#   tools/practice/describe-digits.sh [path to vantro-describe-glyphs]
#                                     (default: build/bin/vantro-describe-glyphs)
# Needs: chromium, ImageMagick's convert (scripts/deps.sh browser).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
describe=${1:-$root/build/bin/vantro-describe-glyphs}
table=$root/resources/glyphs/patterns.inc
page="file://$root/practice/index.html"
marker='// ---- Patterns below are written by tools/practice/describe-digits.sh ----'
for tool in chromium convert; do
  command -v "$tool" >/dev/null || { echo "describe-digits: $tool is missing (scripts/deps.sh browser)" >&2; exit 1; }
done
[[ -x "$describe" ]] || { echo "describe-digits: build vantro-describe-glyphs first ($describe)" >&2; exit 1; }
grep -qxF "$marker" "$table" || { echo "describe-digits: no marker line in $table" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

chrome() {
  chromium --headless --no-sandbox --disable-gpu --no-first-run --force-device-scale-factor=1 \
    --force-color-profile=srgb --hide-scrollbars --user-data-dir="$work/profile" \
    --window-size=920,520 "$@" 2>/dev/null
}
chrome --screenshot="$work/sheet.png" "$page?sheet=digits" >/dev/null
[[ -s "$work/sheet.png" ]] || { echo "describe-digits: no screenshot of the digit sheet" >&2; exit 1; }

# The sheet's fonts in drawing order with their heights: row i starts at y = 8 + the heights of
# the rows above it + 8 per row; digits start at x = 60, black on white.
fonts=(T12 B9 T10 B13 S8 X7 M11 H10 H11 H12 H13)
heights=(12 9 10 13 8 7 11 10 11 12 13)
declare -A pattern
y=8
for i in "${!fonts[@]}"; do
  font=${fonts[$i]}
  h=${heights[$i]}
  # Two blank rows above and below the digits: tightening never searches the last row.
  convert "$work/sheet.png" -crop "300x$((h + 4))+50+$((y - 2))" +repage -alpha off \
    -type TrueColor -strip "BMP3:$work/$font.bmp"
  mapfile -t lines < <("$describe" --text-colour black --other-colour white --tolerance 25 \
    --chars 0123456789 "$work/$font.bmp")
  [[ ${#lines[@]} -eq 10 ]] || { echo "describe-digits: $font gave ${#lines[@]} glyphs, not 10" >&2; exit 1; }
  for d in 0 1 2 3 4 5 6 7 8 9; do
    line=${lines[$d]}
    values=${line%%  //*}
    size=$(sed -n "s|.*// '.' \([0-9]*x[0-9]*\) .*|\1|p" <<<"$line")
    pattern[$font,$d]="$values  // '$d' $size $font"
  done
  y=$((y + h + 8))
done

# Each section lists its characters in table order, in groups with the fonts to take them from:
# the first font of the group that has not yet given that character in the section.
sections=(
  "2001 2 1|1 2 4 6 0 9 3 5 8 7:T12|9 2 3 0 5 4 1 8 7:T10|1 7 1 3 3 8 6 9 2 4 5 4 0 9 3 0 2 6 9 5 1:B13 S8 X7|1 2 6 3 0 4 7 5 8 9 5:M11 X7"
  "2003 2 0|1:B9|3 7 5 6 5 0 0 2 8 1 1 2 9 4:H11 H13|1 1 2 6 3 0 4 7 5 8 9 5:B9 H10 H12"
)
{
  for section in "${sections[@]}"; do
    IFS='|' read -r -a groups <<<"$section"
    read -r id values rows <<<"${groups[0]}"
    echo "$id, $values, $rows,  // font $id: value mismatches allowed, row mismatches allowed"
    declare -A used=()
    for group in "${groups[@]:1}"; do
      chars=${group%%:*}
      for ch in $chars; do
        for font in ${group#*:}; do
          if [[ "${used[$font]:-}" != *"$ch"* ]]; then
            used[$font]="${used[$font]:-}$ch"
            echo "${pattern[$font,$ch]}"
            continue 2
          fi
        done
        echo "describe-digits: no font left for '$ch' in section $id" >&2
        exit 1
      done
    done
    unset used
    echo "2000,  // end of font $id"
    echo
  done
} >"$work/sections.inc"

# The page's own descriptions of the same glyphs must agree value for value.
chrome --dump-dom "$page?describe=1" |
  sed -n '/<pre id="vantro-glyphs">/,/<\/pre>/p' | sed 's/<[^>]*>//g; s|  //.*||; s/[ ,]*$//; s/ //g' |
  grep . >"$work/page.txt"
sed 's|  //.*||; s/[ ,]*$//; s/ //g' "$work/sections.inc" | grep . >"$work/ours.txt"
if ! diff -q "$work/page.txt" "$work/ours.txt" >/dev/null; then
  echo "describe-digits: the captured glyphs differ from the page's own descriptions:" >&2
  diff "$work/page.txt" "$work/ours.txt" >&2 || true
  exit 1
fi

sed -n "1,/^$(sed 's/[][\.*^$/]/\\&/g' <<<"$marker")\$/p" "$table" >"$work/table.inc"
echo >>"$work/table.inc"
cat "$work/sections.inc" >>"$work/table.inc"
sed -i '$ { /^$/d }' "$work/table.inc"
cp "$work/table.inc" "$table"
echo "describe-digits: wrote $(grep -c "//.*'" "$work/sections.inc") patterns to $table"
