#!/usr/bin/env bash
# Configures and builds one tree. Usage: scripts/build.sh [BUILD_DIR [extra cmake args...]]
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build}
shift || true
# The Qt front end (the vantro program) builds only where Qt is installed.
bash scripts/deps.sh ui || echo "build.sh: building without the Qt front end" >&2
cmake -S . -B "$dir" -G Ninja -Wno-dev "$@" >/dev/null
cmake --build "$dir" -j "$(nproc)"
