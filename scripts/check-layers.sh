#!/usr/bin/env bash
# Keeps Vantro layered. Every folder below src/ and tools/ that holds C++ files has a row in the
# table below: the project folders it may include besides its own, and the system headers of a
# desktop or toolkit it may use ("qt", "x11", "wayland", "win32"). Arrows point one way: the
# value types and the game's rules (common, game, image) <- solver, ocr <- screen (seeing) <- play
# (acting) <- app (support <- view <- controller, each a layer of its own) <- the front ends; the
# platform layers see only the core's platform interfaces and the value types; a front end
# reaches the core only through core/app. A subfolder follows its folder's row unless it has one of its own; a folder
# with no row at all is an offence, so a new folder is put in the table before it is used. The
# core reaches the operating system (files, folders, text encodings) through twin files, one for
# each system; only a Windows twin (*_windows.cpp) may use the Windows headers.
#   scripts/check-layers.sh [SOURCE_ROOT]    exit status 1 and one line per offence when broken
set -euo pipefail
root="${1:-$(cd "$(dirname "$0")/.." && pwd)}"

values="core/common core/game core/image"
app="core/app/controller core/app/view core/app/support"
declare -A allowed=(
  [src/core/common]=""
  [src/core/game]="core/common"
  [src/core/image]="core/common"
  [src/core/config]="core/common"
  [src/core/ticker]="core/common core/platform"
  [src/core/platform]="core/common core/image"
  [src/core/ocr]="core/common core/image"
  [src/core/solver]="core/common core/game core/platform"
  [src/core/screen]="$values core/ocr core/config core/platform"
  [src/core/teach]="$values core/ocr core/config core/screen"
  [src/core/play]="$values core/config core/platform core/screen"
  [src/core/app/support]="$values core/config core/platform core/ticker"
  [src/core/app/view]="$values core/app/support core/screen core/ocr core/config core/platform core/teach core/ticker"
  [src/core/app/controller]="$values core/app/view core/app/support core/ocr core/config core/platform core/solver core/screen core/play core/teach core/ticker"
  [src/platform/fake]="$values core/platform"
  [src/platform/x11]="$values core/platform x11"
  [src/platform/wayland]="$values core/platform wayland"
  [src/platform/win32]="$values core/platform win32"
  [src/ui/fake]="$values $app core/platform platform/fake"
  [src/ui/qt]="$values $app core/platform core/ticker platform/x11 platform/wayland qt x11"
  [src/ui/win32]="$values $app core/platform core/ticker platform/win32 win32"
  [tools/vantro-solve]="$values core/solver core/config core/platform"
  [tools/vantro-read]="$values core/ocr core/config core/platform core/solver core/screen core/teach platform/fake platform/x11 platform/win32"
  [tools/vantro-teach]="$values core/ocr core/config core/screen core/teach"
  [tools/vantro-describe-glyphs]="$values core/ocr"
  [tools/vantro-scale-probe]="$values"
  [tools/vantro-make-templates]="$values core/screen"
  [tools/vantro-make-artwork]="$values core/app/view qt"
  [tools/vantro-practice]="$values win32"
)

offences=0
offend() {
  echo "check-layers: $1" >&2
  offences=$((offences + 1))
}

# The table row that governs a folder: its own, else its nearest listed parent's.
row_for() {
  local folder="$1"
  while [[ "$folder" == */* ]]; do
    [[ -v "allowed[$folder]" ]] && { echo "$folder"; return; }
    folder="${folder%/*}"
  done
  return 1
}

# Sets `used` to the project folder an include names ("core/app", "platform/x11", "ui/qt"), or a
# system category ("qt", "x11", "wayland", "win32"), or "" for the language's and the C library's headers.
# A variable rather than output, so the thousands of include lines cost no subshells.
layer_of() {
  local target="$1" bracket="$2"
  used=""
  if [[ "$bracket" == "<" ]]; then
    case "$target" in
      Q* | Qt*/*) used=qt ;;
      X11/* | xcb/*) used=x11 ;;
      gio/* | glib.h | glib/* | pipewire/* | spa/*) used=wayland ;;
      windows.h | shlobj.h | shellapi.h | winhttp.h | mmsystem.h | commctrl.h | winuser.h) used=win32 ;;
    esac
    return
  fi
  case "$target" in
    core/app/*/*)
      # The application's folders are layers of their own: support <- view <- controller.
      local rest="${target#core/app/}"
      used="core/app/${rest%%/*}"
      ;;
    core/*/* | platform/*/* | ui/*/*)
      local first="${target%%/*}" rest="${target#*/}"
      used="$first/${rest%%/*}"
      ;;
    core/* | platform/* | ui/* | support/*) used="$target" ;;
  esac
}

# Every file must sit in a folder the table governs.
declare -A missing=() rows=()
while IFS= read -r -d '' file; do
  relative="${file#"$root"/}"
  folder="${relative%/*}"
  [[ -v "rows[$folder]" ]] && continue
  if row="$(row_for "$folder")"; then
    rows["$folder"]="$row"
  else
    missing["$folder"]=1
  fi
done < <(find "$root/src" "$root/tools" -type f \( -name '*.h' -o -name '*.cpp' \) -print0)
for folder in "${!missing[@]}"; do
  offend "$folder: a folder missing from the layer table in scripts/check-layers.sh"
done

# Only the include lines are read, all at once (file:line:text).
while IFS= read -r hit; do
  file="${hit%%:*}"
  rest="${hit#*:}"
  line_number="${rest%%:*}"
  line="${rest#*:}"
  relative="${file#"$root"/}"
  [[ -v "rows[${relative%/*}]" ]] || continue
  row="${rows[${relative%/*}]}"
  own="${row#src/}"
  [[ "$line" =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*([\"\<])([^\"\>]+)[\"\>] ]] || continue
  bracket="${BASH_REMATCH[1]}"
  target="${BASH_REMATCH[2]}"
  layer_of "$target" "$bracket"
  [[ -z "$used" || "$used" == "$own" || "$used/" == "$own/"* ]] && continue
  [[ "$used" == win32 && "$relative" == src/core/*_windows.cpp ]] && continue
  if [[ " ${allowed[$row]} " != *" $used "* ]]; then
    offend "$relative:$line_number includes $target: $row may not use $used"
  fi
done < <(grep -rnE --include='*.h' --include='*.cpp' '^[[:space:]]*#[[:space:]]*include' "$root/src" "$root/tools" | sort)

if ((offences > 0)); then
  echo "check-layers: $offences offence(s)" >&2
  exit 1
fi
echo "check-layers: src/ and tools/ keep to their layers"
