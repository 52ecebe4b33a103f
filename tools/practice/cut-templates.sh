#!/usr/bin/env bash
# Cuts the artwork templates out of the practice game page: renders each screen in headless
# Chromium at device pixel ratio 1 and writes every template as a 24-bit BMP into
# resources/templates/<id>.bmp. Running it again on an unchanged page gives the same bytes.
# The uniform templates (174, 197, 201, 996, 997, 998) are made by vantro-make-templates.
#   tools/practice/cut-templates.sh [output dir]     (default: resources/templates)
# Needs: chromium, ImageMagick's convert (scripts/deps.sh browser).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
out=${1:-$root/resources/templates}
page="file://$root/practice/index.html"
for tool in chromium convert; do
  command -v "$tool" >/dev/null || { echo "cut-templates: $tool is missing (scripts/deps.sh browser)" >&2; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

# The anchor of every screen, in page pixels (see the top of practice/index.html).
X=352
Y=400
# Top rows of the boards the balloon fragments are cut from (the rest is filler).
large_board=31452o3$(printf '1234512%.0s' 1 2 3 4 5 6)
small_board=23415$(printf '1234512%.0s' 1 2 3 4 5 6)12

chrome() {
  chromium --headless --no-sandbox --disable-gpu --no-first-run --force-device-scale-factor=1 \
    --force-color-profile=srgb --hide-scrollbars --user-data-dir="$work/profile" \
    --window-size=920,520 "$@" 2>/dev/null
}
render() {  # name query
  chrome --screenshot="$work/$1.png" "$page?$2" >/dev/null
  [[ -s "$work/$1.png" ]] || { echo "cut-templates: no screenshot for $2" >&2; exit 1; }
}
cut() {  # id screen x y w h
  convert "$work/$2.png" -crop "$5x$6+$3+$4" +repage -alpha off -type TrueColor -strip \
    "BMP3:$out/$1.bmp"
}
# Cuts a w x h fragment centred on (cx, cy - 10), the point the board reader aims at.
cut_centred() {  # id screen cx cy w h
  cut "$1" "$2" $(($3 - $5 / 2)) $(($4 - 10 - $6 / 2)) "$5" "$6"
}

render play "seed=1"
render skip "seed=1&anchor=188"
render green "seed=1&buttons=green"
render green_hot "seed=1&buttons=green&hover=green"
render lower "seed=1&buttons=lower"
render lower_hot "seed=1&buttons=lower&hover=lower"
render large "seed=1&board=$large_board&items=1"
render small "seed=1&board=$small_board&size=small"
render framed "seed=1&layout=framed"
render framed_result "seed=1&layout=framed&screen=result"
render fb_result "seed=1&layout=facebook&screen=result"
render fb_result_hot "seed=1&layout=facebook&screen=result&hover=fb"

cut 157 play $((X - 5)) $((Y - 5)) 11 11
cut 188 skip $((X - 11)) $((Y - 4)) 23 9
cut 166 green $((X + 424)) $((Y - 32)) 39 7
cut 167 green_hot $((X + 424)) $((Y - 32)) 39 7
cut 217 lower $((X + 12)) $((Y + 18)) 7 9
cut 218 lower_hot $((X + 12)) $((Y + 18)) 7 9
cut 198 fb_result $((X + 425)) $((Y - 32)) 35 7
cut 199 fb_result_hot $((X + 425)) $((Y - 32)) 35 7
cut 200 fb_result $((X + 453)) $((Y - 34)) 27 10
cut 215 framed $((X - 5)) $((Y - 5)) 11 11
cut 216 framed_result $((X + 100)) $((Y - 96)) 7 7

# Large balloons (pitch 45, first centre X-297, Y-247): green, blue, yellow, purple, red, crate.
lx() { echo $((X - 297 + 45 * $1)); }
cut_centred 203 large "$(lx 0)" $((Y - 247)) 19 8
cut_centred 204 large "$(lx 1)" $((Y - 247)) 16 11
cut_centred 205 large "$(lx 2)" $((Y - 247)) 12 8
cut_centred 206 large "$(lx 3)" $((Y - 247)) 17 9
cut_centred 207 large "$(lx 4)" $((Y - 247)) 16 12
cut_centred 214 large "$(lx 5)" $((Y - 247)) 13 13
# Small balloons (pitch 35, first centre X-267, Y-247): red, green, yellow, blue, purple.
sx() { echo $((X - 267 + 35 * $1)); }
cut_centred 208 small "$(sx 0)" $((Y - 247)) 11 9
cut_centred 209 small "$(sx 1)" $((Y - 247)) 14 4
cut_centred 210 small "$(sx 2)" $((Y - 247)) 9 9
cut_centred 211 small "$(sx 3)" $((Y - 247)) 12 6
cut_centred 212 small "$(sx 4)" $((Y - 247)) 13 7

# The sand bag tile: its place comes from the page's state (centre = top-left + (5, 4)).
state=$(chrome --dump-dom "$page?seed=1&board=$large_board&items=1" |
  sed -n 's/.*<pre id="vantro-state">\(.*\)<\/pre>.*/\1/p')
item=$(echo "$state" | sed -n 's/.*"items":\[\[\([0-9]*\),\([0-9]*\)\].*/\1 \2/p')
[[ -n "$item" ]] || { echo "cut-templates: no item tile in the page state: $state" >&2; exit 1; }
read -r ix iy <<<"$item"
cut 213 large $((ix - 5)) $((iy - 4)) 10 9

echo "cut-templates: wrote 157 166 167 188 198 199 200 203-218 (not 197, 201, 174) to $out"
