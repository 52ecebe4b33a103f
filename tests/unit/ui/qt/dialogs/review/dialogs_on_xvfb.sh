#!/usr/bin/env bash
# Shows the dialogs on a private Xvfb desktop with openbox, checks the bug report window's class
# and title from outside as the window discovery sees them, and keeps pictures of the windows and
# of the whole screen for review.
#
#   dialogs_on_xvfb.sh REVIEW_PROGRAM OUTPUT_FOLDER
set -euo pipefail
program=$1
out=$2

for tool in Xvfb openbox xprop import; do
  if ! command -v "$tool" >/dev/null; then
    # Under CI a missing tool is a failure, so an untested run cannot pass.
    if [[ "${CI:-}" == true || "${CI:-}" == 1 ]]; then
      echo "FAIL: $tool is not installed (scripts/deps.sh browser), and CI=true"
      exit 1
    fi
    echo "SKIP: $tool is not installed (scripts/deps.sh browser)"
    exit 77
  fi
done
mkdir -p "$out"
work=$(mktemp -d)
pids=()
# shellcheck source=../../../../../../scripts/lib/desktop.sh
source "$(dirname "$0")/../../../../../../scripts/lib/desktop.sh"
cleanup() {
  local reversed=() i
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do reversed+=("${pids[i]}"); done
  [[ ${#reversed[@]} -gt 0 ]] && end_processes "${reversed[@]}"
  rm -rf "$work"
}
trap cleanup EXIT

# The server picks a free display itself, so runs side by side never collide; VANTRO_REVIEW_DISPLAY
# (":N") names one instead.
DISPLAY_WANTED=${VANTRO_REVIEW_DISPLAY:-}
start_x_server 1280x900 "$work/xvfb.log" || { echo "Xvfb did not start"; exit 1; }
pids+=("$x_server_pid")
mkdir -m 0700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"
start_window_manager "$work/openbox.log" || { echo "openbox did not start"; exit 1; }
pids+=("$window_manager_pid")

QT_QPA_PLATFORM=xcb "$program" "$out" 20000 >"$work/program.log" 2>"$work/program.err" &
pids+=($!)
if ! wait_until 60 grep -q '^ready$' "$work/program.log"; then
  echo "the review program did not show its windows:"
  cat "$work/program.err"
  exit 1
fi
window() { grep "^$1=" "$work/program.log" | cut -d= -f2; }

failed=0
expect() {  # expect WHAT ACTUAL EXPECTED
  if [[ "$2" != "$3" ]]; then
    echo "FAIL: $1: got [$2], expected [$3]"
    failed=1
  else
    echo "ok: $1: $2"
  fi
}
bug=$(window bugreport)
expect "bug report WM_CLASS" "$(xprop -id "$bug" WM_CLASS)" 'WM_CLASS(STRING) = "vantro", "libBRDlg"'
expect "bug report title" "$(xprop -id "$bug" _NET_WM_NAME)" \
  '_NET_WM_NAME(UTF8_STRING) = "Send Bug Report"'
# Only the bug report window carries that class.
options_class=$(xprop -id "$(window options)" WM_CLASS)
if [[ "$options_class" == *libBRDlg* ]]; then
  echo "FAIL: the options dialog has the bug report's class: $options_class"
  failed=1
fi
# The window manager took the windows in: they are managed top-level clients.
xprop -root _NET_CLIENT_LIST | grep -q "$bug" || { echo "FAIL: bug report window not managed"; failed=1; }

import -window root "$out/desktop.png"
echo "pictures: $out/options.png $out/about.png $out/bug-report.png $out/desktop.png"
exit "$failed"
