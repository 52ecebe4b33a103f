#!/usr/bin/env bash
# Builds the Debian package from a built tree and tries it: unpacks it into a throwaway root,
# checks that the files a Debian user expects are there (practice game, help, copyright,
# changelog, manual pages, AppStream description), runs the packaged programs from there, and
# has lintian check the package.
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
for file in usr/bin/vantro usr/bin/vantro-read usr/bin/vantro-teach usr/share/applications/app.vantro.Vantro.desktop \
  usr/share/icons/hicolor/48x48/apps/vantro.png usr/share/vantro/help/index.html \
  usr/share/vantro/practice/index.html usr/share/doc/vantro/copyright \
  usr/share/doc/vantro/changelog.gz usr/share/man/man1/vantro.1.gz \
  usr/share/man/man1/vantro-read.1.gz usr/share/man/man1/vantro-teach.1.gz usr/share/metainfo/app.vantro.Vantro.metainfo.xml; do
  [[ -e "$root/$file" ]] || { echo "package.sh: the package lacks /$file" >&2; exit 1; }
done
# Every picture the help page shows is installed beside it.
help=$root/usr/share/vantro/help
for picture in $(grep -o '<img src="[^"]*"' "$help/index.html" | cut -d'"' -f2); do
  [[ -f "$help/$picture" ]] || { echo "package.sh: the help's $picture is not installed" >&2; exit 1; }
done
"$root/usr/bin/vantro" --version
"$root/usr/bin/vantro-read" --help | head -n 1
"$root/usr/bin/vantro-teach" --help | head -n 1
# The manual pages are the programs' own help: each option the program names is in its page.
for option in $("$root/usr/bin/vantro" --help | grep -o -- '--[a-z-]*' | sort -u); do
  zcat "$root/usr/share/man/man1/vantro.1.gz" | sed 's/\\-/-/g' | grep -qF -- "$option" ||
    { echo "package.sh: vantro.1 does not describe $option" >&2; exit 1; }
done
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net --explain \
    "$root/usr/share/metainfo/app.vantro.Vantro.metainfo.xml" >"$root/appstream.log" 2>&1 ||
    { cat "$root/appstream.log" >&2; exit 1; }
fi
# Debian's package checker: errors fail the package, warnings are shown.
if command -v lintian >/dev/null; then
  lintian --tag-display-limit 0 "$deb" >"$root/lintian.log" 2>&1 || true
  if grep -q '^E: ' "$root/lintian.log"; then
    cat "$root/lintian.log" >&2
    echo "package.sh: lintian reports errors" >&2
    exit 1
  fi
  echo "lintian: $(grep -c '^E: ' "$root/lintian.log") errors, $(grep -c '^W: ' "$root/lintian.log") warnings"
  grep '^W: ' "$root/lintian.log" || true
fi
