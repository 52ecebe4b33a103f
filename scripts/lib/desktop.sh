# Shell functions that start and end a private X desktop (Xvfb and openbox) so that one run can
# never mistake another's server for its own: the server picks a free display itself and is
# checked to be the process holding that display's lock, and whatever is ended is waited for.
# Source it; the functions set the variables they name.

# wait_until SECONDS COMMAND...: true once COMMAND succeeds, false when SECONDS pass first.
wait_until() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@" >/dev/null 2>&1; do
    ((SECONDS < deadline)) || return 1
    sleep 0.1
  done
}

# end_processes PID...: SIGTERM to each, SIGKILL to any still there after three seconds, and
# waits (five seconds at most) until each is gone. Says which did not go.
end_processes() {
  local pid
  for pid in "$@"; do kill "$pid" 2>/dev/null || true; done
  for pid in "$@"; do
    if ! wait_until 3 bash -c "! kill -0 $pid"; then
      kill -9 "$pid" 2>/dev/null || true
      wait_until 5 bash -c "! kill -0 $pid" || echo "process $pid is still running after SIGKILL" >&2
    fi
    wait "$pid" 2>/dev/null || true
  done
}

# display_belongs_to NUMBER PID: true when every socket listening for display NUMBER (the file
# and the abstract one) is one of process PID's, so no client of the display reaches another server.
display_belongs_to() {
  local number=$1 pid=$2 ours inodes inode
  ours=$(ls -l "/proc/$pid/fd" 2>/dev/null | sed -n 's/.*socket:\[\([0-9]*\)\]$/\1/p')
  inodes=$(awk -v path="/tmp/.X11-unix/X$number" \
    'NR > 1 { p = $8; sub(/^@/, "", p); if (p == path) print $7 }' /proc/net/unix)
  [[ -n "$inodes" ]] || return 1
  for inode in $inodes; do
    grep -qx "$inode" <<<"$ours" || return 1
  done
}

# start_x_server SCREEN LOG: starts Xvfb with the screen WIDTHxHEIGHT on a display it picks
# (-displayfd: it binds the first display whose sockets are free, which no other server can then
# take), checks that the display is this server's, and exports DISPLAY once it answers. Sets
# x_server_pid. DISPLAY_WANTED=":N" asks for that display instead. -noreset: an X server resets
# when its last client leaves and refuses connections meanwhile, so the program started right after
# the readiness check (which is such a client) could not open the display.
start_x_server() {
  local screen=$1 log=$2 number_file number
  number_file=$(mktemp)
  if [[ -n "${DISPLAY_WANTED:-}" ]]; then
    Xvfb "$DISPLAY_WANTED" -noreset -screen 0 "${screen}x24" -nolisten tcp >"$log" 2>&1 &
    x_server_pid=$!
    echo "${DISPLAY_WANTED#:}" >"$number_file"
    wait_until 30 display_belongs_to "${DISPLAY_WANTED#:}" "$x_server_pid" || true
  else
    Xvfb -displayfd 3 -noreset -screen 0 "${screen}x24" -nolisten tcp 3>"$number_file" >"$log" 2>&1 &
    x_server_pid=$!
    wait_until 30 test -s "$number_file" || true
  fi
  number=$(head -n 1 "$number_file" | tr -d '[:space:]')
  rm -f "$number_file"
  if ! kill -0 "$x_server_pid" 2>/dev/null || [[ -z "$number" ]]; then
    echo "Xvfb did not start:" >&2
    tail -n 20 "$log" >&2
    return 1
  fi
  if ! display_belongs_to "$number" "$x_server_pid"; then
    echo "display :$number is not the Xvfb started ($x_server_pid): another process listens on it" >&2
    end_processes "$x_server_pid"
    return 1
  fi
  export DISPLAY=":$number"
  wait_until 30 xdpyinfo || { echo "Xvfb on $DISPLAY does not answer" >&2; return 1; }
}

# start_window_manager LOG: starts openbox on DISPLAY and waits until it has announced itself;
# should it end first, says why and starts it once more. Sets window_manager_pid.
start_window_manager() {
  local log=$1 attempt deadline
  for attempt in 1 2; do
    openbox --sm-disable >"$log" 2>&1 &
    window_manager_pid=$!
    deadline=$((SECONDS + 30))
    while kill -0 "$window_manager_pid" 2>/dev/null; do
      xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
      if ((SECONDS >= deadline)); then
        echo "openbox did not announce itself within 30 s:" >&2
        tail -n 20 "$log" >&2
        return 1
      fi
      sleep 0.1
    done
    echo "openbox ended before it was ready:" >&2
    tail -n 20 "$log" >&2
    [[ $attempt -eq 1 ]] && echo "starting openbox once more" >&2
  done
  return 1
}
