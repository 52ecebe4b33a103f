#!/usr/bin/env bash
# Cross-builds Vantro for 64-bit Windows with mingw-w64 into build-windows/, and runs its tests
# through Wine on a private Xvfb display with a window manager and a persistent wineserver; then
# checks that the Windows tools print what the Linux ones print (when build/ holds them). Installs
# what it needs with apt-get, only what is missing. Ends non-zero when anything fails.
#   scripts/windows.sh            build what the tests need, and test
#   scripts/windows.sh --build    build everything, no tests
# Environment: VANTRO_WINE_DISPLAY (default :191), VANTRO_WINE_PREFIX (default
# ~/.cache/vantro/wine-prefix; made once, ~700 MB, in about ten seconds).
set -euo pipefail
cd "$(dirname "$0")/.."

build_only=0
[[ "${1:-}" == "--build" ]] && build_only=1

bash scripts/deps.sh build windows

echo "== Windows cross-build"
cmake -S . -B build-windows -G Ninja -Wno-dev \
  --toolchain "$PWD/cmake/toolchains/mingw-w64-x86_64.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DVANTRO_BUILD_X11=OFF -DVANTRO_BUILD_BENCHMARKS=OFF >/dev/null
if [[ $build_only -eq 1 ]]; then
  cmake --build build-windows -j "$(nproc)"
  exit 0
fi
# The test programs and the tools they run, nothing else.
cmake --build build-windows -j "$(nproc)" \
  --target vantro_unit_tests vantro_win32_tests vantro_practice_host_tests vantro-solve vantro-read \
  vantro-practice

echo "== Windows tests under Wine"
display="${VANTRO_WINE_DISPLAY:-:191}"
export WINEPREFIX="${VANTRO_WINE_PREFIX:-$HOME/.cache/vantro/wine-prefix}"
export WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
export DISPLAY="$display"

xvfb_pid=""
wm_pid=""
cleanup() {
  wineserver -k 2>/dev/null || true
  [[ -n "$wm_pid" ]] && kill "$wm_pid" 2>/dev/null || true
  [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null || true
}
trap cleanup EXIT
# The screen size the Desktop contract suite expects.
Xvfb "$display" -screen 0 1600x1000x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do
  xdpyinfo -display "$display" >/dev/null 2>&1 && break
  sleep 0.1
done
# Each time it hides or destroys a window, Wine waits for the window manager to take note, until
# a timeout when there is none: without one the Win32 tests took 36 s instead of 2.5 s.
openbox >/dev/null 2>&1 &
wm_pid=$!

mkdir -p "$(dirname "$WINEPREFIX")"
if [[ ! -f "$WINEPREFIX/system.reg" ]]; then
  echo "Making the Wine prefix $WINEPREFIX (once)"
  wineboot -i >/dev/null 2>&1
  wineserver -w
fi
# One server for all test programs: each then starts in a tenth of a second instead of a second.
# A server left from an earlier run would refuse a second one, and its background processes
# (below) may hold on to anything: the prefix is this script's own, so it is ended first.
wineserver -k 2>/dev/null || true
wineserver -w
wineserver -p
# The first program of a new server starts Wine's background processes (services.exe, rpcss,
# plugplay, winedevice, explorer's desktop), which live as long as the server and keep that
# program's standard output and error open. Were it a test or a tool read through a pipe, ctest
# or the pipe's reader would wait for an end of file that never comes (a test that had passed
# timed out so). So the first program is this one, on /dev/null.
wine cmd /c exit </dev/null >/dev/null 2>&1

# Screenshots of the practice game for the Win32 game tests and for comparing the tools.
shots=build-windows/practice-shots
mkdir -p "$shots"
if command -v chromium >/dev/null; then
  profile=$(mktemp -d)
  for shot in "play:seed=7" "result:screen=result&score=4321"; do
    chromium --headless --no-sandbox --disable-gpu --no-first-run --force-device-scale-factor=1 \
      --force-color-profile=srgb --hide-scrollbars --user-data-dir="$profile" \
      --window-size=920,520 --screenshot="$PWD/$shots/${shot%%:*}.png" \
      "file://$PWD/practice/index.html?${shot#*:}" >/dev/null 2>&1 || true
  done
  rm -rf "$profile"
fi

ctest --test-dir build-windows -j "$(nproc)" --timeout 300 --output-on-failure --no-label-summary

# The practice host shows what the practice page shows: the same pixels, read alike.
if command -v chromium >/dev/null && command -v xdotool >/dev/null && command -v compare >/dev/null; then
  echo "== Practice host against the practice page"
  bash tests/win32/practice_host_agreement.sh build-windows
else
  echo "== Practice host against the practice page: skipped (scripts/deps.sh browser)"
fi

# The Windows tools must say what the Linux ones say (line ends aside), exit codes included.
if [[ ! -x build/bin/vantro-solve || ! -x build/bin/vantro-read ]]; then
  echo "== Windows tools against the Linux tools: skipped (build/ has no vantro-solve and vantro-read)"
  exit 0
fi
echo "== Windows tools against the Linux tools"
differing=0
same() {  # name arguments...
  local name=$1 linux windows
  shift
  linux=$("build/bin/$name" "$@" <resources/samples/boards.txt 2>&1; echo "exit=$?")
  windows=$(wine "build-windows/bin/$name.exe" "$@" <resources/samples/boards.txt 2>&1 | tr -d '\r'
    echo "exit=${PIPESTATUS[0]}")
  if [[ "$linux" == "$windows" ]]; then
    echo "same output: $name $*"
  else
    echo "$name $* differs between Linux (<) and Windows (>):" >&2
    diff <(echo "$linux") <(echo "$windows") >&2 || true
    differing=1
  fi
}
same vantro-solve --seed 5 --budget-playouts 300
same vantro-solve --play --seed 5 --budget-playouts 200
same vantro-solve --solver exact --seed 5 --budget-playouts 50
# The solver's signature (tests/signature.sh pins it) holds for the Windows program too.
same vantro-solve --signature
same vantro-solve --signature --solver exact
for picture in "$shots"/*.png; do
  if [[ -f "$picture" ]]; then same vantro-read "$picture"; fi
done
exit "$differing"
