#!/usr/bin/env bash
# Sets up, builds and runs Vantro's main job: the vantro program beside the practice game, which
# it opens in Chromium. Arguments go to vantro (e.g. --log FILE). Without an X display (or
# without Qt) the solver plays the sample boards instead and reports how many balloons it left.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh build x11
bash scripts/deps.sh ui || echo "run.sh: Qt is missing, vantro cannot be built" >&2
# Only what this job runs is built, so the shared build tree keeps its configuration.
cmake -S . -B build -G Ninja -Wno-dev >/dev/null
targets=(vantro-solve)
if cmake --build build --target help | grep -q '^vantro:'; then targets+=(vantro); fi
cmake --build build -j "$(nproc)" --target "${targets[@]}"

if [[ -x build/bin/vantro && -n "${DISPLAY:-}" ]]; then
  if command -v chromium >/dev/null; then
    browser=(chromium --new-window --window-position=260,40 --window-size=960,640)
    # As root Chromium runs only without its sandbox, in a profile of its own.
    [[ $(id -u) -eq 0 ]] && browser+=(--no-sandbox --test-type "--user-data-dir=$(mktemp -d)")
    "${browser[@]}" "--app=file://$PWD/practice/index.html" >/dev/null 2>&1 &
  fi
  exec build/bin/vantro "$@"
fi
echo "run.sh: no X display; the solver plays the sample boards instead" >&2
exec build/bin/vantro-solve --play < resources/samples/boards.txt
