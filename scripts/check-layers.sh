#!/usr/bin/env bash
# Keeps the portable core layered: each folder of src/core may include only the folders listed
# for it below (and itself), and no core file may include the desktop, the user interface, the
# support code, Qt or X11. A new core folder must be added to the table before it can be used.
#   scripts/check-layers.sh [SOURCE_ROOT]    exit status 1 and one line per offence when broken
set -euo pipefail
root="${1:-$(cd "$(dirname "$0")/.." && pwd)}"
core="$root/src/core"

declare -A allowed=(
  [common]=""
  [game]="common"
  [image]="common"
  [config]="common"
  [ticker]="common platform"
  [platform]="common image"
  [ocr]="common image"
  [solver]="common game config platform"
  [screen]="common game image ocr config platform"
  [app]="common game image ocr config platform solver screen ticker"
)

offences=0
offend() {
  echo "check-layers: $1" >&2
  offences=$((offences + 1))
}

while IFS= read -r -d '' file; do
  relative="${file#"$core"/}"
  module="${relative%%/*}"
  if [[ "$relative" != */* ]]; then
    offend "src/core/$relative: core files live in a module folder"
    continue
  fi
  if [[ ! -v "allowed[$module]" ]]; then
    offend "src/core/$module: a core folder missing from the layer table in scripts/check-layers.sh"
    continue
  fi
  line_number=0
  while IFS= read -r line; do
    line_number=$((line_number + 1))
    [[ "$line" =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*([\"\<])([^\"\>]+)[\"\>] ]] || continue
    target="${BASH_REMATCH[2]}"
    where="src/core/$relative:$line_number"
    case "$target" in
      Q* | Qt*/* | X11/* | xcb/* | ui/* | support/* | platform/*)
        offend "$where includes <$target>, which the portable core may not use"
        ;;
      core/*)
        used="${target#core/}"
        used="${used%%/*}"
        [[ "$used" == "$module" ]] && continue
        if [[ " ${allowed[$module]} " != *" $used "* ]]; then
          offend "$where: core/$module may not include core/$used ($target)"
        fi
        ;;
    esac
  done <"$file"
done < <(find "$core" -type f \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z)

# The options dialogs draw the core's options form: from the core they may use only core/app
# (where the form lives) and the plain value types, never the configuration store itself.
dialogs="$root/src/ui/dialogs"
if [[ -d "$dialogs" ]]; then
  while IFS= read -r -d '' file; do
    relative="src/ui/dialogs/${file#"$dialogs"/}"
    line_number=0
    while IFS= read -r line; do
      line_number=$((line_number + 1))
      [[ "$line" =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\"(core/[^/]+)/ ]] || continue
      case "${BASH_REMATCH[1]}" in
        core/app | core/common | core/game) ;;
        *) offend "$relative:$line_number: a dialog may reach the core only through core/app (${BASH_REMATCH[1]})" ;;
      esac
    done <"$file"
  done < <(find "$dialogs" -type f \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z)
fi

# The front ends reach the core through core/app (and the value types below it): the window
# draws the views it is shown, so neither the solver's nor the screen reader's records are
# theirs to read.
for front_end in "$root/src/ui" "$root/src/support"; do
  [[ -d "$front_end" ]] || continue
  while IFS= read -r -d '' file; do
    relative="${file#"$root"/}"
    line_number=0
    while IFS= read -r line; do
      line_number=$((line_number + 1))
      [[ "$line" =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\"(core/(solver|screen)/[^\"]+)\" ]] || continue
      offend "$relative:$line_number includes ${BASH_REMATCH[1]}: a front end reaches the core through core/app"
    done <"$file"
  done < <(find "$front_end" -type f \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z)
done

if ((offences > 0)); then
  echo "check-layers: $offences offence(s)" >&2
  exit 1
fi
echo "check-layers: the core's modules are layered, and the front ends keep to core/app"
