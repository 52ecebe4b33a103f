#!/usr/bin/env bash
# Sets up and runs every test of Vantro: the unit tests under AddressSanitizer and
# UndefinedBehaviorSanitizer, the concurrency tests under ThreadSanitizer, and then the whole
# suite (unit and integration) on the ordinary (Release) build, whose summary line ends the
# output. First it checks that the core's modules stay layered and every C++ file is formatted.
# With CI=true a test whose prerequisite (Xvfb, Chromium, ImageMagick, a tool) is missing fails
# instead of skipping.
#   scripts/test.sh           everything
#   scripts/test.sh --quick   the ordinary build only
set -euo pipefail
cd "$(dirname "$0")/.."

quick=0
[[ "${1:-}" == "--quick" ]] && quick=1

bash scripts/deps.sh build x11 browser
# The Qt front end and its widget tests.
bash scripts/deps.sh ui

echo "== Module layering and formatting"
bash scripts/check-layers.sh
bash scripts/check-format.sh

jobs=$(nproc)
# Runs ctest quietly; the whole log is shown only when something failed.
run_ctest() {
  local log
  log=$(mktemp)
  if ! ctest "$@" --output-on-failure >"$log" 2>&1; then
    cat "$log"
    rm -f "$log"
    return 1
  fi
  tail -n 4 "$log"
  rm -f "$log"
}

if [[ $quick -eq 0 ]]; then
  echo "== AddressSanitizer + UndefinedBehaviorSanitizer"
  bash scripts/build.sh build-asan -DCMAKE_BUILD_TYPE=Debug "-DVANTRO_SANITIZE=address;undefined" \
    -DVANTRO_BUILD_BENCHMARKS=OFF
  run_ctest --test-dir build-asan -L unit -j "$jobs"

  echo "== ThreadSanitizer (concurrency tests)"
  bash scripts/build.sh build-tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVANTRO_SANITIZE=thread \
    -DVANTRO_BUILD_BENCHMARKS=OFF
  TSAN_OPTIONS="halt_on_error=1" run_ctest --test-dir build-tsan -R ConcurrencyTest -j "$jobs"
fi

echo "== Ordinary build"
bash scripts/build.sh build -DCMAKE_BUILD_TYPE=Release -DVANTRO_BUILD_TESTS=ON -DVANTRO_BUILD_BENCHMARKS=ON -DVANTRO_BUILD_X11=ON

# Optional: the Windows cross-build and its tests under Wine, where Wine is installed; under CI
# (CI=true) it is installed, so that CI always tests the Windows build too.
if command -v wine >/dev/null || [[ "${CI:-}" == "true" ]]; then
  echo "== Windows (cross-built, tested under Wine)"
  bash scripts/windows.sh
else
  echo "== Windows: skipped (no Wine; bash scripts/windows.sh installs it and runs the tests)"
fi

echo "== All tests"
ctest --test-dir build -j "$jobs" --output-on-failure --no-label-summary
