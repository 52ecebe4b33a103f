#!/usr/bin/env bash
# Sets up, builds and runs Vantro's main job.
# For now: the solver plays the sample boards to the end and reports how many balloons it left.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh build x11
# Only what this job runs is built, so the shared build tree keeps its configuration.
cmake -S . -B build -G Ninja -Wno-dev >/dev/null
cmake --build build -j "$(nproc)" --target vantro-solve
if [[ -x build/bin/vantro-solve ]]; then
  exec build/bin/vantro-solve --play "$@" < resources/samples/boards.txt
fi
echo "vantro-solve is not built yet" >&2
exit 1
