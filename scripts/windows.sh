#!/usr/bin/env bash
# Cross-builds Vantro for 64-bit Windows with mingw-w64 into build-windows/, and runs its tests
# through Wine on a private Xvfb display with a window manager and a persistent wineserver; makes
# the portable zip and the installer (build-windows/packages/) and tries the installer under Wine;
# then checks that the Windows tools print what the Linux ones print (when build/ holds them). Installs
# what it needs with apt-get, only what is missing. Ends non-zero when anything fails.
#   scripts/windows.sh            build what the tests need, and test
#   scripts/windows.sh --build    build everything and the packages, no tests
# Environment: VANTRO_WINE_DISPLAY (":N"; by default Xvfb picks a free one), VANTRO_WINE_PREFIX (default
# ~/.cache/vantro/wine-prefix; made once, ~700 MB, in about ten seconds).
set -euo pipefail
cd "$(dirname "$0")/.."

build_only=0
[[ "${1:-}" == "--build" ]] && build_only=1

bash scripts/deps.sh build windows
# Its stages join the table of scripts/test.sh when that runs it.
# shellcheck source=lib/stages.sh
source scripts/lib/stages.sh

# The version as project(VERSION) in CMakeLists.txt writes it ("5.1.0"), and as --version says it.
full_version=$(sed -n 's/^project(Vantro VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
short_version=${full_version%.*}
[[ -n "$full_version" ]] || { echo "no version in CMakeLists.txt" >&2; exit 1; }

# The portable zip and the installer, from one staged tree laid out as an installed Vantro:
# bin\ with the programs, share\vantro\ with the help page and the practice game.
make_packages() {
  local packages=build-windows/packages stage
  stage="$packages/vantro-$full_version-win64"
  stage "Windows: packages"
  rm -rf "$packages"
  mkdir -p "$stage/bin" "$stage/share/vantro/help" "$stage/share/vantro/practice"
  cp build-windows/bin/vantro.exe build-windows/bin/vantro-solve.exe \
    build-windows/bin/vantro-read.exe build-windows/bin/vantro-teach.exe "$stage/bin/"
  x86_64-w64-mingw32-strip "$stage"/bin/*.exe
  cp -r resources/help/. "$stage/share/vantro/help/"
  cp practice/index.html "$stage/share/vantro/practice/"
  cp README.md LICENSE resources/package/windows/LICENSES.txt "$stage/"
  (cd "$packages" &&
    cmake -E tar cf "vantro-$full_version-win64.zip" --format=zip "vantro-$full_version-win64")
  makensis -V2 -DSTAGE="$PWD/$stage" -DOUTFILE="$PWD/$packages/vantro-$full_version-win64-setup.exe" \
    -DVERSION="$full_version" resources/package/windows/vantro.nsi
  ls -l "$packages"/*.zip "$packages"/*.exe
}

# The installer under Wine: a silent per-user install into a temporary folder, the installed
# program answers --version, and the uninstaller takes away what the installer put there.
test_installer() {
  stage "Windows: installer under Wine"
  local folder windows_folder version
  folder=$(mktemp -d)
  windows_folder=$(winepath -w "$folder/Vantro")
  wine "build-windows/packages/vantro-$full_version-win64-setup.exe" /S "/D=$windows_folder" </dev/null
  [[ -f "$folder/Vantro/bin/vantro.exe" && -f "$folder/Vantro/uninstall.exe" ]] ||
    { echo "the installer did not install vantro.exe and its uninstaller" >&2; return 1; }
  [[ -f "$folder/Vantro/bin/vantro-teach.exe" ]] ||
    { echo "the installer did not install vantro-teach.exe" >&2; return 1; }
  [[ -f "$folder/Vantro/share/vantro/help/index.html" ]] ||
    { echo "the installer did not install the help page" >&2; return 1; }
  [[ -n "$(find "$WINEPREFIX/drive_c/users" -name Vantro.lnk)" ]] ||
    { echo "the installer made no Start-menu entry" >&2; return 1; }
  version=$(wine "$folder/Vantro/bin/vantro.exe" --version </dev/null 2>&1 | tr -d '\r')
  [[ "$version" == "vantro $short_version" ]] ||
    { echo "the installed vantro.exe --version said: $version" >&2; return 1; }
  wine "$folder/Vantro/uninstall.exe" /S </dev/null
  # The uninstaller copies itself away and returns at once: wait for the copy to finish.
  for _ in $(seq 100); do
    [[ -e "$folder/Vantro" ]] || break
    sleep 0.1
  done
  if [[ -e "$folder/Vantro" ]]; then
    echo "the uninstaller left:" >&2
    find "$folder/Vantro" >&2
    return 1
  fi
  [[ -z "$(find "$WINEPREFIX/drive_c/users" -name Vantro.lnk)" ]] ||
    { echo "the uninstaller left the Start-menu entry" >&2; return 1; }
  rm -rf "$folder"
  echo "installed silently, vantro.exe --version: $version, uninstalled"
}

stage "Windows: cross-build"
cmake -S . -B build-windows -G Ninja -Wno-dev \
  --toolchain "$PWD/cmake/toolchains/mingw-w64-x86_64.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DVANTRO_BUILD_X11=OFF -DVANTRO_BUILD_BENCHMARKS=OFF >/dev/null
if [[ $build_only -eq 1 ]]; then
  cmake --build build-windows -j "$(nproc)"
  make_packages
  exit 0
fi
# The test programs and the tools they run, nothing else.
cmake --build build-windows -j "$(nproc)" \
  --target vantro_unit_tests vantro_win32_tests vantro_win32_ui_tests vantro_practice_host_tests \
  vantro_win32_e2e_tests vantro vantro-solve vantro-read vantro-teach vantro-practice

stage "Windows: tests under Wine"
export WINEPREFIX="${VANTRO_WINE_PREFIX:-$HOME/.cache/vantro/wine-prefix}"
export WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# shellcheck source=lib/desktop.sh
source scripts/lib/desktop.sh
DISPLAY_WANTED="${VANTRO_WINE_DISPLAY:-}"
desktop_logs=$(mktemp -d)

x_server_pid=""
window_manager_pid=""
cleanup() {
  # The server ends its programs; waiting for it means nothing of this run is left running.
  wineserver -k 2>/dev/null || true
  wineserver -w 2>/dev/null || true
  local pids=()
  [[ -n "$window_manager_pid" ]] && pids+=("$window_manager_pid")
  [[ -n "$x_server_pid" ]] && pids+=("$x_server_pid")
  [[ ${#pids[@]} -gt 0 ]] && end_processes "${pids[@]}"
  rm -rf "$desktop_logs"
}
trap cleanup EXIT
# The screen size the Desktop contract suite expects.
start_x_server 1600x1000 "$desktop_logs/xvfb.log"
# Each time it hides or destroys a window, Wine waits for the window manager to take note, until
# a timeout when there is none: without one the Win32 tests took 36 s instead of 2.5 s.
start_window_manager "$desktop_logs/openbox.log"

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

# The front end's tests leave pictures of its windows here, turned into PNG files below.
review=build-windows/review
rm -rf "$review"
mkdir -p "$review"
export VANTRO_REVIEW_DIR
VANTRO_REVIEW_DIR=$(winepath -w "$review" 2>/dev/null)
ctest --test-dir build-windows -j "$(nproc)" --timeout 300 --output-on-failure --no-label-summary
if command -v convert >/dev/null; then
  for picture in "$review"/*.bmp; do
    [[ -f "$picture" ]] && convert "$picture" "${picture%.bmp}.png" && rm "$picture"
  done
fi
echo "Review pictures of the Windows front end: $review"

make_packages
test_installer

# The practice host shows what the practice page shows: the same pixels, read alike.
if command -v chromium >/dev/null && command -v xdotool >/dev/null && command -v compare >/dev/null; then
  stage "Windows: practice host against the practice page"
  bash tests/wine/tools/vantro-practice/practice_host_agreement.sh build-windows
else
  echo "== Practice host against the practice page: skipped (scripts/deps.sh browser)"
fi

# The Windows tools must say what the Linux ones say (line ends aside), exit codes included.
if [[ ! -x build/bin/vantro-solve || ! -x build/bin/vantro-read ]]; then
  echo "== Windows tools against the Linux tools: skipped (build/ has no vantro-solve and vantro-read)"
  exit 0
fi
stage "Windows: tools against the Linux tools"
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
