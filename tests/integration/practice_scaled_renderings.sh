#!/usr/bin/env bash
# Renders the practice page at the device scales a desktop may use into OUTDIR, for the tests that
# read the game at other scales, and checks that each page came out at the asked size: the
# canvas's 920 x 520 page pixels times the scale, rounded.
#   practice_scaled_renderings.sh OUTDIR
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
out=${1:?usage: practice_scaled_renderings.sh OUTDIR}
for tool in chromium convert identify; do
  if ! command -v "$tool" >/dev/null; then
    echo "scaled renderings: not made, $tool is missing (scripts/deps.sh browser)"
    [[ "${CI:-}" == true || "${CI:-}" == 1 ]] && exit 1
    exit 77
  fi
done
rm -rf "$out"
bash "$root/tools/practice/shoot-scaled.sh" "$out"
wrong=0
for folder in "$out"/*/; do
  scale=$(basename "$folder")
  want=$(awk -v s="$scale" 'BEGIN { printf "%dx%d", int(920 * s + 0.5), int(520 * s + 0.5) }')
  for png in "$folder"*.png; do
    got=$(identify -format '%wx%h' "$png")
    if [[ "$got" != "$want" ]]; then
      echo "wrong size: $png is $got, not $want" >&2
      wrong=1
    fi
  done
done
count=$(find "$out" -name '*.png' | wc -l)
echo "scaled renderings: $count pages in $out"
exit "$wrong"
