#!/usr/bin/env bash
# Installs the Debian packages Vantro needs, and nothing that is already there.
# Usage: scripts/deps.sh GROUP...   groups: build, x11, wayland, wayland-session, browser, ui, e2e,
#                                   npm, package, windows
set -euo pipefail

declare -A GROUPS_PACKAGES=(
  [build]="cmake ninja-build g++ ccache libgtest-dev libgmock-dev libbenchmark-dev clang-format zlib1g-dev libstb-dev"
  [x11]="libx11-dev libxtst-dev libxext-dev"
  # The Wayland layer: frames through PipeWire, the desktop portals through GDBus (in GLib); Qt's
  # plugin draws vantro's window in a Wayland session without XWayland.
  [wayland]="libpipewire-0.3-dev libglib2.0-dev qt6-wayland"
  # A headless Wayland session for its tests: the compositor, the portals with their GNOME
  # backend, the PipeWire daemon and its session manager, and a session bus; gdbus and gsettings
  # (with the settings daemon) scale its monitor.
  [wayland-session]="mutter xdg-desktop-portal xdg-desktop-portal-gnome pipewire wireplumber dbus dbus-daemon libglib2.0-bin dconf-service dconf-gsettings-backend"
  [browser]="xvfb chromium openbox x11-utils xdotool imagemagick fonts-dejavu-core"
  [ui]="qt6-base-dev qt6-multimedia-dev fonts-dejavu-core fonts-liberation2"
  # Node.js runs the end-to-end tests; npm installs their playwright-core. npm is asked for only
  # when no npm is on the PATH, since Node.js from other sources brings its own.
  [e2e]="nodejs"
  [npm]="npm"
  # CPack's Debian package: dpkg-shlibdeps finds the run-time dependencies; lintian and
  # appstreamcli check the package and its software-centre description.
  [package]="dpkg-dev file lintian appstream"
  # openbox: Wine waits for a window manager each time a window is hidden when none runs. nsis
  # makes the installer; imagemagick turns the front end's review pictures into PNG files.
  [windows]="g++-mingw-w64-x86-64 binutils-mingw-w64-x86-64 libz-mingw-w64-dev wine wine64 xvfb x11-utils openbox nsis imagemagick"
)

wanted=()
for group in "$@"; do
  [[ -n "${GROUPS_PACKAGES[$group]:-}" ]] || { echo "deps.sh: unknown group '$group'" >&2; exit 2; }
  read -r -a pkgs <<<"${GROUPS_PACKAGES[$group]}"
  wanted+=("${pkgs[@]}")
done

missing=()
for pkg in "${wanted[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$pkg")
  fi
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

if [[ $(id -u) -ne 0 ]]; then
  echo "Vantro needs these packages: ${missing[*]}" >&2
  echo "Install them as root (apt-get install ${missing[*]}) and run again." >&2
  exit 1
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
