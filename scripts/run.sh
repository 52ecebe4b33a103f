#!/usr/bin/env bash
# Sets up, builds and runs Vantro beside its practice game.
#
# With a usable X display: opens the practice game in Chromium and starts Vantro beside it; use
# Vantro's buttons, and close its window to end.
# Without one (a server, CI), or with --headless: starts a private Xvfb with a window manager,
# runs Chromium and Vantro there, starts AutoPlay and reports game by game what happens, saving
# screenshots of that desktop into build/run/. It stops after a few games or on Ctrl+C and ends
# every process it started.
#
#   scripts/run.sh [--headless] [--games N] [--seed S] [--minutes M] [--display :N]
# --display picks the private desktop's display number (default: a free one that Xvfb picks).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

headless=0
games=3
seed=$((RANDOM % 1000))
minutes=10
display=""
while [[ $# -gt 0 ]]; do
  case "$1" in
    --headless) headless=1 ;;
    --games) games=${2:?--games needs a number}; shift ;;
    --seed) seed=${2:?--seed needs a number}; shift ;;
    --minutes) minutes=${2:?--minutes needs a number}; shift ;;
    --display) display=${2:?--display needs a display such as :140}; shift ;;
    -h|--help) sed -n '2,13p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) echo "run.sh: unknown option '$1' (try --help)" >&2; exit 2 ;;
  esac
  shift
done
[[ "$games" =~ ^[1-9][0-9]*$ ]] || { echo "run.sh: --games wants a positive number" >&2; exit 2; }
[[ "$seed" =~ ^[0-9]+$ ]] || { echo "run.sh: --seed wants a number" >&2; exit 2; }
[[ "$minutes" =~ ^[1-9][0-9]*$ ]] || { echo "run.sh: --minutes wants a positive number" >&2; exit 2; }
[[ -z "$display" || "$display" =~ ^:[0-9]+$ ]] || { echo "run.sh: --display wants :N" >&2; exit 2; }

bash scripts/deps.sh build x11 browser ui
cmake -S . -B build -G Ninja -Wno-dev >/dev/null
cmake --build build -j "$(nproc)" --target vantro
vantro=$root/build/bin/vantro
page="file://$root/practice/index.html?seed=$seed&hooks=1"

work=$(mktemp -d /tmp/vantro-run.XXXXXX)
# Chromium and Vantro are started as leaders of process groups of their own, so that ending the
# group also ends what they started (Chromium's renderers and helpers).
pids=()
cleanup() {
  local pid
  for pid in "${pids[@]}"; do kill -- "-$pid" 2>/dev/null || kill "$pid" 2>/dev/null || true; done
  for _ in $(seq 20); do
    local alive=0
    for pid in "${pids[@]}"; do { kill -0 -- "-$pid" || kill -0 "$pid"; } 2>/dev/null && alive=1; done
    [[ $alive -eq 0 ]] && break
    sleep 0.1
  done
  for pid in "${pids[@]}"; do kill -9 -- "-$pid" 2>/dev/null || kill -9 "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
trap 'echo; echo "Stopped."; exit 130' INT TERM

start_browser() {  # x y width height [--app]
  local url_arg=$page
  [[ "${5:-}" == "--app" ]] && url_arg="--app=$page"
  setsid chromium --no-sandbox --test-type --disable-gpu --no-first-run --disable-background-networking \
    --disable-component-update --disable-sync --no-default-browser-check --password-store=basic \
    --user-data-dir="$work/profile" --window-position="$1,$2" --window-size="$3,$4" \
    "$url_arg" >"$work/chromium.log" 2>&1 &
  pids+=($!)
}

if [[ $headless -eq 0 && -n "${DISPLAY:-}" ]] && xdpyinfo >/dev/null 2>&1; then
  echo "Opening the practice game (seed $seed) in Chromium and starting Vantro beside it."
  echo "Close Vantro's window to end."
  start_browser 0 0 980 700
  setsid "$vantro" &
  vantro_pid=$!
  pids+=("$vantro_pid")
  # Beside the browser, not over the game.
  for _ in $(seq 100); do
    w=$(xdotool search --pid "$vantro_pid" --name "^Vantro " 2>/dev/null | head -1) && [[ -n "$w" ]] && break
    sleep 0.1
  done
  [[ -n "${w:-}" ]] && xdotool windowmove "$w" 1000 40 2>/dev/null || true
  wait "$vantro_pid" || true
  exit 0
fi

# --- Headless: a private desktop -------------------------------------------------------------
bash scripts/deps.sh browser >/dev/null
# shellcheck source=lib/desktop.sh
source scripts/lib/desktop.sh
DISPLAY_WANTED=$display
if [[ -n "$display" && -e /tmp/.X${display#:}-lock ]]; then
  echo "run.sh: display $display is taken" >&2
  exit 1
fi
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
start_x_server 1400x900 "$work/xvfb.log"
pids+=("$x_server_pid")
display=$DISPLAY
start_window_manager "$work/openbox.log"
pids+=("$window_manager_pid")

shots=$root/build/run
mkdir -p "$shots"
rm -f "$shots"/*.png
echo "Private desktop $display: practice game (seed $seed) in Chromium, Vantro beside it."
start_browser 0 0 940 600 --app
log=$work/vantro.log
setsid "$vantro" --log "$log" --no-ticker >"$work/vantro.out" 2>&1 &
vantro_pid=$!
pids+=("$vantro_pid")

wait_until 30 xdotool search --name "^Vantro " || { echo "Vantro's window did not appear." >&2; cat "$work/vantro.out" >&2; exit 1; }
vantro_window=$(xdotool search --name "^Vantro " | head -1)
xdotool windowmove "$vantro_window" 960 40
wait_until 60 grep -q "Monitoring game" "$log" || { echo "Vantro did not find the game." >&2; tail -5 "$log" >&2; exit 1; }
echo "Vantro found the game: $(grep -c . "$log") events so far."
import -window root "$shots/01-monitoring.png" 2>/dev/null || true

# Vantro's processor time (user and system, in clock ticks) and resident memory, from /proc.
cpu_ticks() { awk '{print $14 + $15}' "/proc/$vantro_pid/stat" 2>/dev/null || echo 0; }
rss_mb() { awk '/^VmRSS:/ {printf "%.1f", $2 / 1024}' "/proc/$vantro_pid/status" 2>/dev/null; }
ticks_per_second=$(getconf CLK_TCK)
cpu_percent() {  # ticks-before seconds
  awk "BEGIN{printf \"%.1f\", 100 * ($(cpu_ticks) - $1) / $ticks_per_second / $2}"
}
idle_from=$(cpu_ticks)
sleep 5
echo "While watching the game: $(cpu_percent "$idle_from" 5) % of one processor, $(rss_mb) MB resident."

# Press AutoPlay (the button's centre in the client area).
# The skin (328 pixels high) sits below the menu bar.
window_height=$(xdotool getwindowgeometry --shell "$vantro_window" | sed -n 's/^HEIGHT=//p')
menu_height=$((window_height > 328 ? window_height - 328 : 0))
xdotool mousemove --window "$vantro_window" 167 $((252 + menu_height)) click 1
wait_until 10 grep -q "auto-play on" "$log" || { echo "AutoPlay did not start." >&2; exit 1; }
echo "AutoPlay started; playing $games games (at most $minutes minutes)."
play_from=$(cpu_ticks)
play_started=$(date +%s)

page_title() { xdotool search --class chromium getwindowname %@ 2>/dev/null | grep -m1 ' |screen=' | sed 's/.* |//'; }
field() { sed -n "s/.*$1=\([^;]*\).*/\1/p" <<<"$2"; }

deadline=$(($(date +%s) + minutes * 60))
counted=0
total_left=0
cleared=0
last_screen=play
played_lines=0
while [[ $counted -lt $games ]]; do
  if ! kill -0 "$vantro_pid" 2>/dev/null; then echo "Vantro ended unexpectedly." >&2; exit 1; fi
  if [[ $(date +%s) -gt $deadline ]]; then echo "Time is up after $counted games."; break; fi
  title=$(page_title || true)
  screen=$(field screen "$title")
  if [[ "$screen" == result && "$last_screen" != result ]]; then
    counted=$((counted + 1))
    left=$(field board "$title" | tr -cd '1-5' | wc -c)
    total_left=$((total_left + left))
    [[ $left -eq 0 ]] && cleared=$((cleared + 1))
    clicks=$(grep -c " play moves=" "$log" || true)
    moves=$((clicks - played_lines))
    played_lines=$clicks
    # Vantro counts the game once the result screen has settled.
    # (The count is taken afresh at each try, not once before the wait.)
    wait_until 5 bash -c '(( $(grep -c "game over counted=1" "$1") >= $2 ))' _ "$log" "$counted" || true
    stats=$(grep " statistics " "$log" | tail -1 | sed 's/.* statistics //')
    echo "Game $counted: $moves clicks, $left balloons left, score $(field score "$title"), tokens $(field tokens "$title"); Vantro shows ${stats:-no statistics yet}"
    import -window root "$shots/$(printf '%02d' $((counted + 1)))-game-$counted.png" 2>/dev/null || true
  fi
  [[ -n "$screen" ]] && last_screen=$screen
  sleep 0.3
done
play_seconds=$(($(date +%s) - play_started))
if [[ $counted -gt 0 ]]; then
  echo "Played $counted games: mean balloons left $(awk "BEGIN{printf \"%.2f\", $total_left/$counted}"), cleared $cleared."
fi
if [[ $play_seconds -gt 0 ]]; then
  echo "While playing: $(cpu_percent "$play_from" "$play_seconds") % of one processor, $(rss_mb) MB resident."
fi
echo "Screenshots: $shots"
