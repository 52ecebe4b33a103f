#!/usr/bin/env bash
# Fails when a tracked C++ file is not formatted as .clang-format says; names each such file.
# Fix with: clang-format -i $(git ls-files '*.cpp' '*.h')
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -d '' files < <(git ls-files -z -- '*.cpp' '*.h' '*.hpp' '*.cc')
if ((${#files[@]} == 0)); then
  echo "check-format: no tracked C++ files found (is this a git checkout?)" >&2
  exit 1
fi
if ! report=$(clang-format --dry-run --Werror "${files[@]}" 2>&1); then
  sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: error.*/check-format: not formatted: \1/p' <<<"$report" |
    sort -u >&2
  exit 1
fi
echo "check-format: ${#files[@]} C++ files formatted"
