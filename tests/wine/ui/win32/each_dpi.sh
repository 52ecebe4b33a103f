#!/usr/bin/env bash
# The main window at each screen resolution Windows offers for its display scale: 96, 120, 144
# and 192 dots per inch (100, 125, 150 and 200 %), set through the Wine prefix's LogPixels value,
# which programs started afterwards take. Runs the window's size, layout and status text tests, the
# teaching window's, and their review pictures at each (into VANTRO_REVIEW_DIR/dpi-N when that is
# set), then sets the prefix back to 96. Runs alone: every Wine program of the prefix sees the
# resolution.
#
#   each_dpi.sh TEST_PROGRAM
set -euo pipefail
program=$1

set_dpi() {
  wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f \
    </dev/null >/dev/null 2>&1
}
trap 'set_dpi 96' EXIT

review=""
if [[ -n "${VANTRO_REVIEW_DIR:-}" ]]; then review=$(winepath -u "$VANTRO_REVIEW_DIR" 2>/dev/null); fi
tests='MainWindowTest.IsMadeWithTheSkinsSizeAndLayout:MainWindowTest.ShowsTheWholeSkinAtTheScreensResolution'
tests+=':MainWindowTest.LooksFollowAutoPlayAndCollapse:MainWindowTest.EveryStateLineTextIsDrawnWholeInsideItsSlot'
tests+=':MainWindowTest.StateLineKeepsTheStatusFontForTextsThatFitIt'
tests+=':ReviewTest.MainWindowInEachState'
# The teaching window too: drawn whole at each, and its review picture.
tests+=':TeachWindowTest.IsDrawnWholeAtTheScreensResolution:TeachWindowTest.DrawsThePresentersViewAndPassesTheCommandsOn'
failed=0
for dpi in 96 120 144 192; do
  set_dpi "$dpi"
  folder=""
  if [[ -n "$review" ]]; then
    mkdir -p "$review/dpi-$dpi"
    folder=$(winepath -w "$review/dpi-$dpi" 2>/dev/null)
  fi
  echo "== $dpi dots per inch"
  if ! VANTRO_EXPECTED_DPI=$dpi VANTRO_REVIEW_DIR=$folder wine "$program" --gtest_filter="$tests" \
    --gtest_brief=1 </dev/null; then
    echo "FAIL: the main window at $dpi dots per inch"
    failed=1
  fi
done
exit "$failed"
