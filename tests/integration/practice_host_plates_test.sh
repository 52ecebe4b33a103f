#!/usr/bin/env bash
# The practice host's artwork is current: rendering the practice page again gives the committed
# screenshots pixel for pixel, the plates the host cuts from and the pages its drawing is tested
# against. When the page changes, tools/practice/render-host-plates.sh renews them.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
for tool in chromium convert compare; do
  if ! command -v "$tool" >/dev/null; then
    echo "practice host artwork: not checked, $tool is missing (scripts/deps.sh browser)"
    [[ "${CI:-}" == true || "${CI:-}" == 1 ]] && exit 1
    exit 77
  fi
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
bash "$root/tools/practice/render-host-plates.sh" "$work/plates" "$work/pages"
stale=0
for fresh in "$work"/plates/*.png "$work"/pages/*.png; do
  kind=$(basename "$(dirname "$fresh")")
  committed=$root/resources/practice-host/$(basename "$fresh")
  [[ "$kind" == pages ]] && committed=$root/tests/unit/tools/vantro-practice/pages/$(basename "$fresh")
  pixels=$(compare -metric AE "$fresh" "$committed" null: 2>&1 || true)
  if [[ "$pixels" != "0" ]]; then
    echo "stale: $committed ($pixels pixels differ from the page)" >&2
    stale=1
  fi
done
[[ $stale -eq 0 ]] && echo "practice host artwork: current"
exit "$stale"
