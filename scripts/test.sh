#!/usr/bin/env bash
# Sets up and runs every test of Vantro: the unit tests under AddressSanitizer and
# UndefinedBehaviorSanitizer, the concurrency tests under ThreadSanitizer, and then the whole
# suite (unit, integration and end to end) on the ordinary (Release) build, and checks the
# Debian package; CTest's summary line of the whole suite ends the output. First it checks
# that the core's modules stay layered and every C++ file is formatted.
# The Windows cross-build is tested under Wine too (scripts/windows.sh): under CI always, elsewhere
# when Wine and mingw-w64 are installed; VANTRO_TEST_WINDOWS=0 leaves it out, =1 forces it.
# With CI=true a test whose prerequisite (Xvfb, Chromium, ImageMagick, a tool, Node.js) is
# missing fails instead of skipping.
#   scripts/test.sh           everything
#   scripts/test.sh --quick   the ordinary build only (no sanitizers, no Windows unless asked)
set -euo pipefail
cd "$(dirname "$0")/.."

quick=0
[[ "${1:-}" == "--quick" ]] && quick=1

VANTRO_STAGE_LOG=$(mktemp /tmp/vantro-stages.XXXXXX)
# shellcheck source=lib/stages.sh
source scripts/lib/stages.sh
suite_log=""
# A stage that fails ends the script: the table then shows how far it came and how long it took.
finish() {
  local status=$?
  if [[ $status -ne 0 && -z "$suite_log" ]]; then
    echo
    echo "Stage times (stopped by a failure):"
    stage_table
  fi
  rm -f "$VANTRO_STAGE_LOG" "$suite_log"
}
trap finish EXIT

stage "Packages"
bash scripts/deps.sh build x11 browser
# The Qt front end and its widget tests.
bash scripts/deps.sh ui
# The Wayland layer, and a headless Wayland session with the desktop portals for its tests.
bash scripts/deps.sh wayland wayland-session
# Node.js and npm for the end-to-end tests, dpkg-dev for the package.
bash scripts/deps.sh e2e package
command -v npm >/dev/null || bash scripts/deps.sh npm

stage "Module layering and formatting"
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
  stage "AddressSanitizer + UndefinedBehaviorSanitizer: build"
  # Only what the unit label runs is built here: its test programs and the programs they start.
  # At -O1 (assertions kept) the unit tests run faster than at -O0 and the sanitizers still see
  # every access: the optimiser only keeps values in registers and inlines.
  cmake -S . -B build-asan -G Ninja -Wno-dev -DCMAKE_BUILD_TYPE=Debug \
    "-DCMAKE_CXX_FLAGS_DEBUG=-g -O1" \
    "-DVANTRO_SANITIZE=address;undefined" -DVANTRO_BUILD_BENCHMARKS=OFF >/dev/null
  cmake --build build-asan -j "$jobs" --target vantro_unit_programs
  stage "AddressSanitizer + UndefinedBehaviorSanitizer: unit tests"
  run_ctest --test-dir build-asan -L unit -j "$jobs"

  stage "ThreadSanitizer: build"
  # Only the concurrency tests run here: their program alone is built.
  cmake -S . -B build-tsan -G Ninja -Wno-dev -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVANTRO_SANITIZE=thread -DVANTRO_BUILD_BENCHMARKS=OFF >/dev/null
  cmake --build build-tsan -j "$jobs" --target vantro_concurrency_tests
  stage "ThreadSanitizer: concurrency tests"
  TSAN_OPTIONS="halt_on_error=1" run_ctest --test-dir build-tsan -L concurrency -j "$jobs"
fi

stage "Build (Release, with tests and benchmarks)"
bash scripts/build.sh build -DCMAKE_BUILD_TYPE=Release -DVANTRO_BUILD_TESTS=ON -DVANTRO_BUILD_BENCHMARKS=ON -DVANTRO_BUILD_X11=ON

stage "Debian package"
bash scripts/package.sh build

# The Windows cross-build and its tests under Wine: always under CI (scripts/windows.sh installs
# mingw-w64 and Wine), elsewhere when both are installed. VANTRO_TEST_WINDOWS=0 leaves it out,
# VANTRO_TEST_WINDOWS=1 asks for it anyway. After the ordinary build, so that the Windows tools
# are compared with the Linux ones.
windows=${VANTRO_TEST_WINDOWS:-}
if [[ -z "$windows" ]]; then
  windows=0
  if [[ $quick -eq 0 ]] && { [[ "${CI:-}" == "true" ]] ||
    { command -v wine && command -v x86_64-w64-mingw32-g++-posix; } >/dev/null; }; then
    windows=1
  fi
fi
if [[ "$windows" == 1 ]]; then
  bash scripts/windows.sh
else
  echo "== Windows: left out (VANTRO_TEST_WINDOWS=1 asks for it; scripts/windows.sh installs Wine)"
fi

stage "All tests"
# The whole suite's log is kept so that its summary can close the output after the stage table.
suite_log=$(mktemp /tmp/vantro-suite.XXXXXX)
status=0
ctest --test-dir build -j "$jobs" --output-on-failure --no-label-summary 2>&1 | tee "$suite_log" ||
  status=$?

echo
echo "Stage times:"
stage_table
# CTest's summary line (and the failed tests it lists) last.
echo
sed -n '/tests passed, .* tests failed out of/,$p' "$suite_log"
exit "$status"
