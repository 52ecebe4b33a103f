#!/usr/bin/env bash
# Runs a command inside a headless Wayland session of its own: a private session bus, the
# PipeWire daemon and its session manager, a headless compositor with one monitor (1280x800 unless
# VANTRO_WAYLAND_MONITOR says otherwise, at scale 1 unless VANTRO_WAYLAND_SCALE does: 2, or a
# fractional scale such as 1.5 on a monitor it divides into whole logical pixels), and the desktop
# portals (started by the bus when first asked). The command sees WAYLAND_DISPLAY; everything is
# stopped when it ends, and its exit status is the script's.
#   scripts/wayland-session.sh COMMAND [ARGUMENT...]
# Needs scripts/deps.sh wayland-session.
set -euo pipefail
if [[ -z "${VANTRO_WAYLAND_SESSION_BUS:-}" ]]; then
  exec env VANTRO_WAYLAND_SESSION_BUS=1 dbus-run-session -- "$0" "$@"
fi
for program in pipewire wireplumber mutter /usr/libexec/xdg-desktop-portal; do
  if ! command -v "$program" >/dev/null; then
    echo "wayland-session: $program is missing (scripts/deps.sh wayland-session)" >&2
    # Under CI a missing program fails, so a broken runner cannot pass by testing nothing.
    [[ "${CI:-}" == "true" ]] && exit 1
    exit 77
  fi
done

XDG_RUNTIME_DIR="$(mktemp -d /tmp/vantro-wayland.XXXXXX)"
chmod 700 "$XDG_RUNTIME_DIR"
export XDG_RUNTIME_DIR
# A home of its own: the portals keep what the user allowed there, and the run leaves nothing.
export HOME="$XDG_RUNTIME_DIR/home"
mkdir -p "$HOME"
export WAYLAND_DISPLAY=vantro-wayland-0 XDG_CURRENT_DESKTOP=GNOME XDG_SESSION_TYPE=wayland
unset DISPLAY
logs="${VANTRO_WAYLAND_SESSION_LOGS:-$XDG_RUNTIME_DIR}"
children=()
# shellcheck source=lib/desktop.sh
source "$(dirname "$0")/lib/desktop.sh"
# shellcheck source=lib/monitor_scale.sh
source "$(dirname "$0")/lib/monitor_scale.sh"
cleanup() {
  # Last started first; each is waited for (within a bound), so the next session starts clean.
  local reversed=() i
  for ((i = ${#children[@]} - 1; i >= 0; i--)); do reversed+=("${children[i]}"); done
  [[ ${#reversed[@]} -gt 0 ]] && end_processes "${reversed[@]}"
  # The document portal mounts its file system there.
  fusermount3 -u "$XDG_RUNTIME_DIR/doc" 2>/dev/null || fusermount -u "$XDG_RUNTIME_DIR/doc" 2>/dev/null || true
  rm -rf "$XDG_RUNTIME_DIR" 2>/dev/null || true
}
trap cleanup EXIT

pipewire >"$logs/pipewire.log" 2>&1 &
children+=($!)
wireplumber >"$logs/wireplumber.log" 2>&1 &
children+=($!)
# VANTRO_WAYLAND_MONITOR sets the monitor's size (WIDTHxHEIGHT): the compositor offers a scale of
# 2 only from 1920x1080 up (set through org.gnome.Mutter.DisplayConfig.ApplyMonitorsConfig).
monitor="${VANTRO_WAYLAND_MONITOR:-1280x800}"
[[ $monitor =~ ^[1-9][0-9]{2,3}x[1-9][0-9]{2,3}$ ]] || { echo "wayland-session: not a monitor size: $monitor" >&2; exit 2; }
scale="${VANTRO_WAYLAND_SCALE:-1}"
[[ $scale =~ ^[1-4](\.[0-9]{1,3})?$ ]] || { echo "wayland-session: not a monitor scale: $scale" >&2; exit 2; }
is_whole_scale "$scale" || allow_fractional_scales
mutter --headless --wayland --no-x11 --wayland-display="$WAYLAND_DISPLAY" \
  --virtual-monitor "$monitor" >"$logs/mutter.log" 2>&1 &
children+=($!)
for _ in $(seq 100); do
  [[ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ]] && break
  sleep 0.1
done
[[ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ]] || { echo "wayland-session: no compositor" >&2; exit 1; }
if [[ $scale != 1 ]]; then
  # The compositor's display configuration answers a little after its socket is there.
  wait_until 10 display_config GetCurrentState || { echo "wayland-session: no display configuration" >&2; exit 1; }
  set_monitor_scale "$scale" || exit 1
fi
# The portals are started by the bus: they must find the compositor.
dbus-update-activation-environment XDG_RUNTIME_DIR WAYLAND_DISPLAY XDG_CURRENT_DESKTOP \
  XDG_SESSION_TYPE
status=0
"$@" || status=$?
exit "$status"
