#!/usr/bin/env bash
# Screenshots of the practice page in headless Chromium at 100 %, one PNG file per query. Each
# start of the browser takes seconds, so all are shot in one: one page stacks the queries in
# frames of the canvas's size, and its screenshot is cut apart. No time stamps or colour chunks
# are written, so the same page gives the same bytes. Ends non-zero when Chromium made nothing.
#   tools/practice/shoot-pages.sh FILE QUERY [FILE QUERY ...]
# Needs: chromium, ImageMagick's convert (scripts/deps.sh browser).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
page="file://$root/practice/index.html"
(($# > 0 && $# % 2 == 0)) || { echo "usage: shoot-pages.sh FILE QUERY [FILE QUERY ...]" >&2; exit 2; }
files=()
queries=()
while (($#)); do
  files+=("$1")
  queries+=("$2")
  shift 2
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

{
  echo '<!DOCTYPE html><html><body style="margin:0">'
  for n in "${!files[@]}"; do
    echo "<iframe src=\"$page?${queries[$n]//&/&amp;}\" width=920 height=520" \
      "style=\"position:absolute;left:0;top:$((n * 520))px;border:0\" scrolling=no></iframe>"
  done
  echo '</body></html>'
} >"$work/all.html"
chromium --headless --no-sandbox --disable-gpu --no-first-run --force-device-scale-factor=1 \
  --force-color-profile=srgb --hide-scrollbars --user-data-dir="$work/profile" \
  --allow-file-access-from-files --window-size=920,$((520 * ${#files[@]})) \
  --screenshot="$work/all.png" "file://$work/all.html" >/dev/null 2>&1 || true
[[ -s "$work/all.png" ]] || { echo "shoot-pages: Chromium made no screenshot" >&2; exit 1; }
for n in "${!files[@]}"; do
  convert "$work/all.png" -crop "920x520+0+$((n * 520))" +repage -alpha off -strip \
    -define png:color-type=2 "PNG24:${files[$n]}"
done
