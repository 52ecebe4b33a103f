#!/usr/bin/env bash
# Remakes the help page's pictures (resources/help/pictures/) from the program itself: the
# journey test runs vantro beside the practice game in Chromium on a private X server and keeps
# pictures of its window finding the game, hinting, auto-playing and collapsed; the dialogs'
# review keeps the options dialog. Both write build/review/; this copies what the help shows.
#   scripts/help-pictures.sh [BUILD_DIR]      (default build; it must have been built)
# Not checked by the tests: font rendering differs between machines, so the pictures are remade
# by hand when the look changes, and the changes are reviewed like any other.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build}
bash scripts/deps.sh browser
cmake --build "$dir" -j 2 --target vantro vantro_integration_tests vantro_dialogs_review
rm -f "$dir"/review/{desktop-monitoring,vantro-hint,vantro-autoplay}.png \
  "$dir"/review/{vantro-collapsed,options}.png
ctest --test-dir "$dir" --output-on-failure -R '^(VantroJourneyTest\.|DialogsOnXvfb$)'

out=resources/help/pictures
mkdir -p "$out"
for name in vantro-hint vantro-autoplay vantro-collapsed options; do
  convert "$dir/review/$name.png" -strip "$out/$name.png"
done
# The screen is wide: its part with the two windows, at half size, keeps the page light. The
# browser's title bar is left out: the test page writes its state there for the test.
convert "$dir/review/desktop-monitoring.png" -crop 1320x660+0+40 +repage -resize 50% -strip \
  "$out/desktop-monitoring.png"
ls -l "$out"
