#!/usr/bin/env bash
# The solver's signature: vantro-solve plays twenty fixed boards to the end with a fixed seed and
# a budget counted in playouts (not in time), so the figure is the same on every machine and
# under any load. A change in what either search chooses changes it. When such a change is meant,
# run with --print and pin the new figures here, with the reason in the commit.
#   tests/signature.sh [PATH/TO/vantro-solve]           checks both searches, exit 1 on a change
#   tests/signature.sh [PATH/TO/vantro-solve] --print   prints the figures of this build
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
solve="${1:-$here/../build/bin/vantro-solve}"
mode="${2:-check}"

declare -A pinned=(
  [playout]=2280140769
  [exact]=3431887005
)

boards() {
  # sed reads to the end, so grep never meets a closed pipe (which pipefail would report).
  grep -E '^[0-5o]{49}$' "$here/../resources/samples/random_boards.txt" | sed -n '1,20p'
}

status=0
for solver in playout exact; do
  actual=$(boards | "$solve" --signature --solver "$solver" | sed -n 's/^signature=//p')
  if [[ "$mode" == --print ]]; then
    echo "$solver $actual"
  elif [[ "$actual" != "${pinned[$solver]}" ]]; then
    echo "signature: the $solver search gives $actual, pinned ${pinned[$solver]}" >&2
    status=1
  else
    echo "signature: $solver $actual"
  fi
done
exit "$status"
