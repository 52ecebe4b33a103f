#!/usr/bin/env bash
# Cross-builds Vantro for 64-bit Windows (the core, the tools and the tests) into build-windows/
# with mingw-w64, and runs the tests through Wine on a private Xvfb display with a persistent
# wineserver. Installs what it needs with apt-get, only what is missing.
#   scripts/windows.sh            build and test
#   scripts/windows.sh --build    build only
# Environment: VANTRO_WINE_DISPLAY (default :191), VANTRO_WINE_PREFIX (default
# ~/.cache/vantro/wine-prefix; made once, ~700 MB).
set -euo pipefail
cd "$(dirname "$0")/.."

build_only=0
[[ "${1:-}" == "--build" ]] && build_only=1

bash scripts/deps.sh build windows

echo "== Windows cross-build"
cmake -S . -B build-windows -G Ninja -Wno-dev \
  --toolchain "$PWD/cmake/toolchains/mingw-w64-x86_64.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DVANTRO_BUILD_X11=OFF -DVANTRO_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build build-windows -j "$(nproc)"
[[ $build_only -eq 1 ]] && exit 0

echo "== Windows tests under Wine"
display="${VANTRO_WINE_DISPLAY:-:191}"
export WINEPREFIX="${VANTRO_WINE_PREFIX:-$HOME/.cache/vantro/wine-prefix}"
export WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
export DISPLAY="$display"

xvfb_pid=""
cleanup() {
  wineserver -k 2>/dev/null || true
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

mkdir -p "$(dirname "$WINEPREFIX")"
if [[ ! -f "$WINEPREFIX/system.reg" ]]; then
  echo "Making the Wine prefix $WINEPREFIX (once)"
  wineboot -i >/dev/null 2>&1
  wineserver -w
fi
# One server for all test programs: each then starts in a tenth of a second instead of a second.
wineserver -p
wine cmd /c exit >/dev/null 2>&1 || true  # the first program after start-up is slow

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

# The Windows tools must say what the Linux ones say (line ends aside), when both are built.
if [[ -x build/bin/vantro-solve && -x build/bin/vantro-read ]]; then
  echo "== Windows tools against the Linux tools"
  same() {  # name arguments...
    local name=$1
    shift
    if diff <("build/bin/$name" "$@" 2>&1 <resources/samples/boards.txt) \
      <(wine "build-windows/bin/$name.exe" "$@" 2>&1 <resources/samples/boards.txt | tr -d '\r') \
      >/dev/null; then
      echo "same output: $name $*"
    else
      echo "$name $* differs between Linux and Windows" >&2
      return 1
    fi
  }
  same vantro-solve --seed 5 --budget-playouts 300
  same vantro-solve --play --seed 5 --budget-playouts 200
  for picture in "$shots"/*.png; do
    if [[ -f "$picture" ]]; then same vantro-read "$picture"; fi
  done
fi
