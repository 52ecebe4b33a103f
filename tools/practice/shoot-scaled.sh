#!/usr/bin/env bash
# Screenshots of the practice page as Chromium draws it at other device scales (a desktop's
# display scaling), smoothed as the browser smooths a scaled canvas: one folder per scale holding
# one PNG per page, each the canvas's 920 x 520 page pixels at that scale (rounded). Each scale
# is one start of the browser: the pages are stacked in frames 600 page pixels apart and its
# screenshot is cut apart.
#   tools/practice/shoot-scaled.sh OUTDIR [SCALE ...]
# With no SCALE, the scales the reading must cope with (1 is always shot too, as the reference).
# Writes OUTDIR/<scale>/<page>.png and OUTDIR/pages.txt (page name and query, one a line).
# Needs: chromium, ImageMagick's convert (scripts/deps.sh browser).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
page="file://$root/practice/index.html"
(($# >= 1)) || { echo "usage: shoot-scaled.sh OUTDIR [SCALE ...]" >&2; exit 2; }
out=$1
shift
scales=("$@")
((${#scales[@]})) || scales=(0.67 0.8 0.9 1.1 1.125 1.25 1.333 1.5 1.75 2 2.5 3)
scales=(1 "${scales[@]}")
for s in "${scales[@]}"; do
  # The scale names a folder and reaches the browser's command line: a plain decimal only.
  [[ $s =~ ^[0-9]+(\.[0-9]+)?$ ]] || { echo "shoot-scaled: not a scale: $s" >&2; exit 2; }
  awk -v s="$s" 'BEGIN { exit !(s >= 0.25 && s <= 4) }' || { echo "shoot-scaled: scale out of range: $s" >&2; exit 2; }
done

# Name and query of each page: a board of large and of small balloons, crates and sand bags, the
# two other layouts and result screens with long numbers.
names=(large small items framed facebook result result-facebook)
queries=(
  "seed=3"
  "seed=3&size=small"
  "seed=5&objects=6&items=4"
  "seed=7&layout=framed&objects=3"
  "seed=7&layout=facebook&items=2"
  "seed=9&screen=result&score=98765432&tokens=1234567"
  "seed=9&layout=facebook&screen=result&score=90807060&tokens=7654321"
)
pitch=600
mkdir -p "$out"
: >"$out/pages.txt"
for n in "${!names[@]}"; do echo "${names[$n]} ${queries[$n]}" >>"$out/pages.txt"; done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
{
  echo '<!DOCTYPE html><html><body style="margin:0">'
  for n in "${!names[@]}"; do
    echo "<iframe src=\"$page?${queries[$n]//&/&amp;}\" width=920 height=520" \
      "style=\"position:absolute;left:0;top:$((n * pitch))px;border:0\" scrolling=no></iframe>"
  done
  echo '</body></html>'
} >"$work/all.html"

for s in "${scales[@]}"; do
  rm -rf "$work/profile"
  chromium --headless --no-sandbox --disable-gpu --no-first-run --force-device-scale-factor="$s" \
    --force-color-profile=srgb --hide-scrollbars --user-data-dir="$work/profile" \
    --allow-file-access-from-files --window-size=920,$((pitch * ${#names[@]})) \
    --screenshot="$work/all.png" "file://$work/all.html" >/dev/null 2>&1 || true
  [[ -s "$work/all.png" ]] || { echo "shoot-scaled: Chromium made no screenshot at $s" >&2; exit 1; }
  mkdir -p "$out/$s"
  for n in "${!names[@]}"; do
    read -r w h top < <(awk -v s="$s" -v n="$n" -v p="$pitch" \
      'BEGIN { printf "%d %d %d\n", int(920 * s + 0.5), int(520 * s + 0.5), int(n * p * s + 0.5) }')
    convert "$work/all.png" -crop "${w}x${h}+0+${top}" +repage -alpha off -strip \
      -define png:color-type=2 "PNG24:$out/$s/${names[$n]}.png"
  done
  rm -f "$work/all.png"
done
