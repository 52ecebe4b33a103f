#!/usr/bin/env bash
# Builds the Debian package from a built tree and tries it: unpacks it into a throwaway root and
# runs the packaged programs from there.
#   scripts/package.sh [BUILD_DIR]     (default build; the tree must have been built)
set -euo pipefail
cd "$(dirname "$0")/.."
dir=$(cd "${1:-build}" && pwd)

log=$(mktemp)
if ! (cd "$dir" && cpack -G DEB) >"$log" 2>&1; then
  cat "$log" >&2
  rm -f "$log"
  exit 1
fi
rm -f "$log"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$dir/CMakeCache.txt")
deb="$dir/vantro_${version}_$(dpkg --print-architecture).deb"
[[ -f "$deb" ]] || { echo "package.sh: $deb was not made" >&2; exit 1; }
echo "$(basename "$deb"): Depends: $(dpkg-deb -f "$deb" Depends)"

root=$(mktemp -d /tmp/vantro-package.XXXXXX)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"
for file in usr/bin/vantro usr/bin/vantro-read usr/share/applications/vantro.desktop \
  usr/share/icons/hicolor/48x48/apps/vantro.png; do
  [[ -e "$root/$file" ]] || { echo "package.sh: the package lacks /$file" >&2; exit 1; }
done
"$root/usr/bin/vantro" --version
"$root/usr/bin/vantro-read" --help | head -n 1
