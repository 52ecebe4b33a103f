#!/usr/bin/env bash
# Renders the practice page's screens that the practice host cuts its artwork from: the empty play
# screens, the result screens, the balloons and crates of both sizes, a sand bag, the digits of
# every number field and the hot PLAY AGAIN button. Each is a PNG screenshot of headless Chromium
# at device pixel ratio 1, written to resources/practice-host/<name>.png; the host knows the page
# geometry and cuts what it needs when it starts.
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
for layout in ordinary facebook; do
  render "play-$layout" "layout=$layout&board=$empty&seed=1"
  render "result-$layout-clear" "layout=$layout&board=$empty&seed=1&screen=result&score=0&tokens=0&games=0"
  render "result-$layout-groups" "layout=$layout&board=$full&seed=1&screen=result&score=0&tokens=0&games=0"
done
render "balloons-large" "board=$sprites&seed=1"
render "balloons-small" "board=$sprites&seed=1&size=small"
# Seed 1 puts the one sand bag where the host's own draw of seed 1 says.
render "sand-bag" "board=$empty&seed=1&items=1"
render "digits-a" "board=$empty&seed=1&screen=result&score=12345&tokens=12345&games=12345"
render "digits-b" "board=$empty&seed=1&screen=result&score=67890&tokens=67890&games=67890"
render "hot-play-again" "layout=facebook&board=$empty&seed=1&screen=result&score=0&tokens=0&games=0&hover=fb"

# The pages the unit tests compare the host's drawing with.
out=$pages
mkdir -p "$out"
while read -r name query; do
  [[ -z "$name" || "$name" == \#* ]] && continue
  render "$name" "$query"
done <"$root/tests/unit/tools/vantro-practice/pages/cases.txt"
bash "$root/tools/practice/shoot-pages.sh" "${shots[@]}"
