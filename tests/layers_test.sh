#!/usr/bin/env bash
# The layering check passes on the tree as it is and fails, naming the offence, on a copy with
# one include that crosses a layer.
#   tests/layers_test.sh SOURCE_ROOT
set -uo pipefail
source_root="$1"
check="$source_root/scripts/check-layers.sh"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

if ! bash "$check" "$source_root" >/dev/null 2>&1; then
  echo "FAIL: the tree itself breaks its layers"
  bash "$check" "$source_root"
  exit 1
fi

failures=0
# One copy of the tree; each case adds its line to a file and puts the file back afterwards.
mkdir -p "$scratch/tree"
cp -r "$source_root/src" "$source_root/tools" "$scratch/tree/"
# file to change | line to add | what the check must name
cases=(
  'src/ui/qt/vantro_display.h|#include "core/config/config.h"|src/ui/qt may not use core/config'
  'src/ui/qt/base_template_dlg.cpp|#include "core/screen/game_screen.h"|src/ui/qt may not use core/screen'
  'src/ui/qt/dialogs/program_options.cpp|#include "core/solver/engine.h"|src/ui/qt may not use core/solver'
  'src/core/solver/engine.h|#include <QWidget>|src/core/solver may not use qt'
  'src/core/game/balloon.h|#include "core/solver/engine.h"|src/core/game may not use core/solver'
  'src/core/solver/search.h|#include "core/config/options.h"|src/core/solver may not use core/config'
  'src/platform/x11/x11_desktop.h|#include "core/app/controller/controller.h"|src/platform/x11 may not use core/app'
  'src/platform/fake/fake_desktop.h|#include "ui/qt/skin_dialog.h"|src/platform/fake may not use ui/qt'
  'src/ui/win32/vantro_display.h|#include "ui/qt/skin_dialog.h"|src/ui/win32 may not use ui/qt'
  'src/ui/win32/base_template_dlg.cpp|#include <X11/Xlib.h>|src/ui/win32 may not use x11'
  'src/ui/win32/skin_dialog.cpp|#include "core/config/config.h"|src/ui/win32 may not use core/config'
  'tools/vantro-solve/main.cpp|#include "core/screen/game_screen.h"|tools/vantro-solve may not use core/screen'
  'src/core/screen/game_screen.h|#include "core/play/move_executor.h"|src/core/screen may not use core/play'
  'src/core/app/view/window_view.h|#include "core/app/controller/controller.h"|src/core/app/view may not use core/app/controller'
  'src/core/app/support/command_line.cpp|#include "core/app/view/window_view.h"|src/core/app/support may not use core/app/view'
  'src/core/game/board_rules.cpp|#include "core/solver/packed_board.h"|src/core/game may not use core/solver'
  'src/new_folder/thing.cpp|#include "core/app/controller/application.h"|src/new_folder: a folder missing from the layer table'
)
for entry in "${cases[@]}"; do
  IFS='|' read -r file line expected <<<"$entry"
  target="$scratch/tree/$file"
  mkdir -p "$(dirname "$target")"
  existed=0
  [[ -f "$target" ]] && existed=1 && cp "$target" "$scratch/original"
  echo "$line" >>"$target"
  if output="$(bash "$check" "$scratch/tree" 2>&1)"; then
    echo "FAIL: $file with '$line' passed the check"
    failures=$((failures + 1))
  elif [[ "$output" != *"$expected"* ]]; then
    echo "FAIL: $file with '$line' did not say '$expected':"
    echo "$output"
    failures=$((failures + 1))
  fi
  if ((existed)); then
    cp "$scratch/original" "$target"
  else
    rm -f "$target"
    rmdir "$(dirname "$target")" 2>/dev/null || true
  fi
done
if ((failures > 0)); then
  exit 1
fi
echo "layers_test: the check holds every layer"
