#!/usr/bin/env bash
# Runs one end-to-end test file with Node's test runner, after putting playwright-core (the
# version package-lock.json names) into tests/e2e/node_modules when it is not there yet.
#   run_e2e.sh --install | FILE.test.js
# Exit status 77 means skipped: a prerequisite is missing and CI is not set.
set -euo pipefail
cd "$(dirname "$0")"

missing() {
  if [[ "${CI:-}" == "true" ]]; then echo "prerequisite missing under CI: $1" >&2; exit 1; fi
  echo "skipped: $1"
  exit 77
}
command -v node >/dev/null || missing "node is not installed"

if [[ "${1:-}" == "--install" ]]; then
  wanted=$(node -p "require('./package-lock.json').packages['node_modules/playwright-core'].version")
  have=$(node -p "try { require('playwright-core/package.json').version } catch { '' }")
  [[ "$have" == "$wanted" ]] && exit 0
  command -v npm >/dev/null || missing "npm is not installed"
  npm ci --no-audit --no-fund --loglevel=error || missing "npm could not install playwright-core"
  exit 0
fi

node support/prerequisites.js
exec node --test --test-reporter=spec "$1"
