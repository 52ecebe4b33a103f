#!/usr/bin/env bash
# Sets up, builds and runs Vantro's main job.
# For now: the solver plays the sample boards to the end and reports how many balloons it left.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh build
bash scripts/build.sh build -DVANTRO_BUILD_TESTS=OFF -DVANTRO_BUILD_BENCHMARKS=OFF -DVANTRO_BUILD_X11=OFF
if [[ -x build/bin/vantro-solve ]]; then
  exec build/bin/vantro-solve --play "$@" < resources/samples/boards.txt
fi
echo "vantro-solve is not built yet" >&2
exit 1
