#!/usr/bin/env bash
# The practice host and the practice page agree: for a set of seeds and variants, the host's
# window captured from the X display under Wine and Chromium's screenshot of the page are the
# same pixels, and vantro-read reads them alike. Run by scripts/windows.sh with its display and
# Wine server up; prints one line per case and the time taken, ends non-zero on any difference.
#   tests/win32/practice_host_agreement.sh BUILD_WINDOWS_DIR
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "$1" && pwd)
host="$build/bin/vantro-practice.exe"
reader="$build/bin/vantro-read.exe"
started=$(date +%s%N)
work=$(mktemp -d)
host_pid=""
trap '[[ -n "$host_pid" ]] && kill "$host_pid" 2>/dev/null; rm -rf "$work"' EXIT

cases=(
  "seed=21"
  "seed=22&size=small&objects=3&items=2"
  "seed=23&layout=facebook&objects=1&items=1"
  "seed=24&layout=facebook&size=small"
  "seed=25&screen=result&score=1290&items=1"
  "seed=26&layout=facebook&screen=result&score=55"
)

# Chromium's screenshots, made meanwhile, all in one: each start of the browser takes seconds, so
# one page stacks the cases in frames of the canvas's size, and its screenshot is cut apart.
{
  echo '<!DOCTYPE html><html><body style="margin:0">'
  for n in "${!cases[@]}"; do
    echo "<iframe src=\"file://$root/practice/index.html?${cases[$n]//&/&amp;}\" width=920 height=520" \
      "style=\"position:absolute;left:0;top:$((n * 520))px;border:0\" scrolling=no></iframe>"
  done
  echo '</body></html>'
} >"$work/cases.html"
(
  chromium --headless --no-sandbox --disable-gpu --no-first-run --force-device-scale-factor=1 \
    --force-color-profile=srgb --hide-scrollbars --user-data-dir="$work/profile" \
    --allow-file-access-from-files --window-size=920,$((520 * ${#cases[@]})) \
    --screenshot="$work/pages.png" "file://$work/cases.html" >/dev/null 2>&1 || true
  for n in "${!cases[@]}"; do
    [[ -s "$work/pages.png" ]] && convert "$work/pages.png" -crop "920x520+0+$((n * 520))" +repage "$work/page-$n.png"
  done
) &
pages_pid=$!

title_of_host() {
  local window
  window=$(xdotool search --name "Vantro practice" 2>/dev/null | head -1) || true
  [[ -n "$window" ]] && xdotool getwindowname "$window" 2>/dev/null || true
}

# The host's canvas, cut from the whole screen where its title says the canvas lies.
for n in "${!cases[@]}"; do
  wine "$host" "${cases[$n]}&left=40&top=40" </dev/null >/dev/null 2>&1 &
  host_pid=$!
  title=""
  for _ in $(seq 100); do
    title=$(title_of_host)
    [[ "$title" == *client=* ]] && break
    sleep 0.1
  done
  [[ "$title" == *client=* ]] || { echo "practice host: no window for ${cases[$n]}" >&2; exit 1; }
  corner=${title##*client=}
  sleep 0.3  # the first paint
  import -window root -crop "920x520+${corner%,*}+${corner#*,}" +repage "$work/host-$n.png"
  # Its window goes at once; the process is not waited for.
  kill "$host_pid" 2>/dev/null || true
  host_pid=""
  for _ in $(seq 50); do [[ -z "$(title_of_host)" ]] && break; sleep 0.1; done
done
wait "$pages_pid"

failures=0
for n in "${!cases[@]}"; do
  query=${cases[$n]}
  [[ -s "$work/page-$n.png" ]] || { echo "practice host: no screenshot of the page for $query" >&2; failures=1; continue; }
  flag=()
  [[ "$query" == *layout=facebook* ]] && flag=(--facebook)
  host_read=$(wine "$reader" "$(winepath -w "$work/host-$n.png")" "${flag[@]}" 2>&1 | tr -d '\r')
  page_read=$(wine "$reader" "$(winepath -w "$work/page-$n.png")" "${flag[@]}" 2>&1 | tr -d '\r')
  pixels=$(compare -metric AE "$work/host-$n.png" "$work/page-$n.png" null: 2>&1 || true)
  if [[ "$host_read" == "$page_read" && "$pixels" == "0" ]]; then
    echo "host and page agree: $query ($(echo "$host_read" | grep -E '^(board|score)=' | tr '\n' ' '))"
  else
    echo "host and page differ: $query ($pixels pixels differ)" >&2
    diff <(echo "$page_read") <(echo "$host_read") >&2 || true
    failures=1
  fi
done
elapsed=$(( ($(date +%s%N) - started) / 100000000 ))
echo "practice host against the page: ${#cases[@]} cases in $((elapsed / 10)).$((elapsed % 10)) s"
exit "$failures"
