#!/usr/bin/env bash
# Renders the practice page's screens that the practice host cuts its artwork from: the empty play
# screens, the result screens, the balloons and crates of both sizes, a sand bag, the digits of
# every number field and the hot PLAY AGAIN button. Each is a PNG screenshot of headless Chromium
# at device pixel ratio 1, written to resources/practice-host/<name>.png, and the same of the other
# artwork (art=alt) to alt-<name>.png; the host knows the page geometry and cuts what it needs
# when it starts.
#   tools/practice/render-host-plates.sh [PLATES_DIR [PAGES_DIR]]
#     (defaults: resources/practice-host and tests/unit/tools/vantro-practice/pages)
# It also renders the pages the host's drawing is checked against in unit tests, listed in
# tests/unit/tools/vantro-practice/pages/cases.txt, into PAGES_DIR.
# Needs: chromium, ImageMagick's convert (scripts/deps.sh browser).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
out=${1:-$root/resources/practice-host}
pages=${2:-$root/tests/unit/tools/vantro-practice/pages}
for tool in chromium convert; do
  command -v "$tool" >/dev/null || { echo "render-host-plates: $tool is missing (scripts/deps.sh browser)" >&2; exit 1; }
done
mkdir -p "$out"

empty=$(printf '0%.0s' $(seq 49))
full=$(printf '1%.0s' $(seq 49))
# Every balloon colour and a crate on the top row, nothing under them: no string crosses a cut.
sprites="12345o0$(printf '0%.0s' $(seq 42))"

# Every screen is listed first, then all are shot in one start of the browser.
shots=()
render() {  # name query
  shots+=("$out/$1.png" "$2")
}
# The plates of one artwork: the ordinary one (no prefix, no query) or the other one ("alt-",
# "&art=alt").
render_plates() {  # prefix query
  local p=$1 art=$2
  for layout in ordinary facebook; do
    render "${p}play-$layout" "layout=$layout&board=$empty&seed=1$art"
    render "${p}result-$layout-clear" "layout=$layout&board=$empty&seed=1&screen=result&score=0&tokens=0&games=0$art"
    render "${p}result-$layout-groups" "layout=$layout&board=$full&seed=1&screen=result&score=0&tokens=0&games=0$art"
  done
  render "${p}balloons-large" "board=$sprites&seed=1$art"
  render "${p}balloons-small" "board=$sprites&seed=1&size=small$art"
  # Seed 1 puts the one sand bag where the host's own draw of seed 1 says.
  render "${p}sand-bag" "board=$empty&seed=1&items=1$art"
  render "${p}digits-a" "board=$empty&seed=1&screen=result&score=12345&tokens=12345&games=12345$art"
  render "${p}digits-b" "board=$empty&seed=1&screen=result&score=67890&tokens=67890&games=67890$art"
  render "${p}hot-play-again" "layout=facebook&board=$empty&seed=1&screen=result&score=0&tokens=0&games=0&hover=fb$art"
}
render_plates "" ""
render_plates "alt-" "&art=alt"
# Chromium takes no screenshot taller than 16384 pixels: the plates and the pages are shot apart.
bash "$root/tools/practice/shoot-pages.sh" "${shots[@]}"
shots=()

# The pages the unit tests compare the host's drawing with.
out=$pages
mkdir -p "$out"
while read -r name query; do
  [[ -z "$name" || "$name" == \#* ]] && continue
  render "$name" "$query"
done <"$root/tests/unit/tools/vantro-practice/pages/cases.txt"
bash "$root/tools/practice/shoot-pages.sh" "${shots[@]}"
