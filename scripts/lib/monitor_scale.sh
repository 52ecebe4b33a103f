# Shell functions that scale the monitor of a headless mutter, as a user would in the display
# settings, through org.gnome.Mutter.DisplayConfig. Source it.
#
# mutter 43 offers whole scales (1, 2, 3; 2 and 3 only on a large monitor, such as 1920x1080) in
# its physical layout; fractional ones only with its experimental feature `scale-monitor-framebuffer`, which
# turns the layout logical and must be set before the compositor starts. Its fractional scales
# are those that divide the monitor into whole logical pixels (1.5 on 1920x1200, but
# 1.5037593841552734 on 1600x1000): the one nearest to the scale asked for is taken, and a scale
# with none near is refused.

# is_whole_scale SCALE: true for 1, 2, 2.0 and the like.
is_whole_scale() {
  [[ $1 =~ ^[1-9](\.0+)?$ ]]
}

# allow_fractional_scales: turns mutter's experimental fractional scaling on for compositors
# started afterwards in this session. The settings daemon is started by the session bus, so it
# is told the session's own HOME first: it would otherwise write to the user's real settings.
allow_fractional_scales() {
  dbus-update-activation-environment HOME XDG_RUNTIME_DIR
  gsettings set org.gnome.mutter experimental-features "['scale-monitor-framebuffer']"
}

display_config() {
  gdbus call --session --dest org.gnome.Mutter.DisplayConfig \
    --object-path /org/gnome/Mutter/DisplayConfig --method "org.gnome.Mutter.DisplayConfig.$1" \
    "${@:2}"
}

# set_monitor_scale SCALE: gives the one monitor the offered scale nearest SCALE (within 0.01)
# until the compositor ends. Fails, saying which scales are offered, when none is that near.
set_monitor_scale() {
  local wanted="$1" state serial connector mode offered chosen applied
  state="$(display_config GetCurrentState)" || return 1
  serial="$(sed -E 's/^\(uint32 ([0-9]+),.*/\1/' <<<"$state")"
  connector="$(grep -oE "^\(uint32 [0-9]+, \[\(\('[^']+'" <<<"$state" | grep -oE "'[^']+'$" | tr -d "'")"
  # The current mode: its name, sizes, rate, preferred scale, then the scales it allows.
  mode="$(grep -oE "\('[^']+', [0-9]+, [0-9]+, [0-9.]+, [0-9.]+, \[[0-9., ]+\], \{[^}]*'is-current': <true>" <<<"$state" | head -1)"
  offered="$(grep -oE '\[[0-9., ]+\]' <<<"$mode" | tr -d '[],')"
  chosen="$(awk -v wanted="$wanted" '{
      for (i = 1; i <= NF; i++) { d = $i - wanted; if (d < 0) d = -d; if (d < 0.01) { print $i; exit } } }' \
    <<<"$offered")"
  if [[ -z "$connector" || -z "$mode" || -z "$chosen" ]]; then
    echo "wayland-session: the monitor offers no scale $wanted (offered: ${offered:-none})" >&2
    return 1
  fi
  mode="$(grep -oE "^\('[^']+'" <<<"$mode" | tr -d "('")"
  display_config ApplyMonitorsConfig "$serial" 1 \
    "[(0, 0, $chosen, 0, true, [('$connector', '$mode', @a{sv} {})])]" '@a{sv} {}' >/dev/null ||
    return 1
  applied="$(display_config GetCurrentState | grep -oE '\], \[\([0-9-]+, [0-9-]+, [0-9.]+' | grep -oE '[0-9.]+$')"
  if [[ "$applied" != "$chosen" ]]; then
    echo "wayland-session: the monitor's scale is ${applied:-unknown}, not $chosen" >&2
    return 1
  fi
}
