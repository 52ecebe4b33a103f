#!/usr/bin/env bash
# The practice host and the practice page agree: for a set of seeds and variants, the host's
# window captured from the X display under Wine and Chromium's screenshot of the page are the
# same pixels, and vantro-read reads them alike. Run by scripts/windows.sh with its display and
# Wine server up; prints one line per case and the time taken, ends non-zero on any difference.
#   tests/wine/tools/vantro-practice/practice_host_agreement.sh BUILD_WINDOWS_DIR
set -euo pipefail
root=$(cd "$(dirname "$0")/../../../.." && pwd)
build=$(cd "$1" && pwd)
host="$build/bin/vantro-practice.exe"
reader="$build/bin/vantro-read.exe"
started=$(date +%s%N)
work=$(mktemp -d)
host_pids=()
trap '[[ ${#host_pids[@]} -gt 0 ]] && kill "${host_pids[@]}" 2>/dev/null; rm -rf "$work"' EXIT

# Both layouts, both balloon sizes, crates, sand bags, both result screens and the other artwork;
# the host's unit tests compare its drawing with more of the page's screenshots, without the
# display.
cases=(
  "seed=22&size=small&objects=3&items=2"
  "seed=23&layout=facebook&objects=1&items=1"
  "seed=25&screen=result&score=1290&items=1"
  "seed=26&layout=facebook&size=small&screen=result&score=55"
  "seed=27&art=alt&objects=2&items=1"
)

# Chromium's screenshots of the page, made meanwhile. A case without one fails below.
shots=()
for n in "${!cases[@]}"; do shots+=("$work/page-$n.png" "${cases[$n]}"); done
bash "$root/tools/practice/shoot-pages.sh" "${shots[@]}" &
pages_pid=$!

# Each host's X window and canvas corner: "window x y" per line.
host_windows() {
  local window title corner
  for window in $(xdotool search --name "Vantro practice" 2>/dev/null); do
    title=$(xdotool getwindowname "$window" 2>/dev/null) || continue
    [[ "$title" == *client=* ]] || continue
    corner=${title##*client=}
    echo "$window ${corner%,*} ${corner#*,}"
  done
}
# Case n's host is placed at x = 40 + 10 n; its canvas lies its frame's width right of that.
window_of_case() {  # n windows
  awk -v low=$((40 + 10 * $1)) '$2 >= low && $2 < low + 10' <<<"$2" | head -1
}
all_shown() {  # windows
  local n
  for n in "${!cases[@]}"; do [[ -n "$(window_of_case "$n" "$1")" ]] || return 1; done
}
wait_until_no_host() {
  for _ in $(seq 50); do
    [[ -z "$(host_windows)" ]] && return
    sleep 0.1
  done
}

# Every case's host at once: each start of a Wine program takes a second or more on a busy
# machine.
wait_until_no_host
for n in "${!cases[@]}"; do
  wine "$host" "${cases[$n]}&left=$((40 + 10 * n))&top=40" </dev/null >/dev/null 2>&1 &
  host_pids+=($!)
done
shown=""
for _ in $(seq 300); do
  shown=$(host_windows)
  all_shown "$shown" && break
  sleep 0.1
done
# The host's canvas, cut from the whole screen where its title says the canvas lies, with the
# host raised over the others and given time to paint what was covered.
for n in "${!cases[@]}"; do
  window=""
  read -r window x y < <(window_of_case "$n" "$shown") || true
  [[ -n "$window" ]] || { echo "practice host: no window for ${cases[$n]}" >&2; exit 1; }
  xdotool windowraise "$window"
  sleep 0.5
  import -window root -crop "920x520+$x+$y" +repage "$work/host-$n.png"
done
kill "${host_pids[@]}" 2>/dev/null || true
host_pids=()
wait_until_no_host
captured=$(date +%s%N)
wait "$pages_pid" || true
screenshot=$(date +%s%N)

# Both pictures of a case read by the Windows reader, the cases side by side.
compare_case() {  # n
  local query=${cases[$1]} flag=() host_read page_read pixels
  [[ -s "$work/page-$1.png" ]] || { echo "practice host: no screenshot of the page for $query"; return 1; }
  [[ "$query" == *layout=facebook* ]] && flag=(--facebook)
  # A game the reader does not find (the other artwork) ends it non-zero: both must say so alike.
  host_read=$({ wine "$reader" "$(winepath -w "$work/host-$1.png")" "${flag[@]}" 2>&1 ||
    echo "exit $?"; } | tr -d '\r')
  page_read=$({ wine "$reader" "$(winepath -w "$work/page-$1.png")" "${flag[@]}" 2>&1 ||
    echo "exit $?"; } | tr -d '\r')
  pixels=$(compare -metric AE "$work/host-$1.png" "$work/page-$1.png" null: 2>&1 || true)
  if [[ "$host_read" == "$page_read" && "$pixels" == "0" ]]; then
    echo "host and page agree: $query ($(echo "$host_read" | grep -E '^(board|score)=|exit' | tr '\n' ' '))"
  else
    echo "host and page differ: $query ($pixels pixels differ)"
    diff <(echo "$page_read") <(echo "$host_read") || true
    return 1
  fi
}
jobs=()
for n in "${!cases[@]}"; do
  compare_case "$n" >"$work/outcome-$n" 2>&1 &
  jobs+=($!)
done
failures=0
for n in "${!cases[@]}"; do
  wait "${jobs[$n]}" || failures=1
  cat "$work/outcome-$n"
done

tenths() { local t=$((($2 - $1) / 100000000)); echo "$((t / 10)).$((t % 10)) s"; }
finished=$(date +%s%N)
echo "practice host against the page: ${#cases[@]} cases in $(tenths "$started" "$finished")" \
  "(host captures $(tenths "$started" "$captured"), then waiting for the page's screenshot" \
  "$(tenths "$captured" "$screenshot"), readings $(tenths "$screenshot" "$finished"))"
exit "$failures"
