#!/usr/bin/env bash
# Runs one Wayland end-to-end file in a fresh headless session, and once more in another fresh
# session when the first attempt fails: now and then a fresh session's screen stream sent no
# picture at all to a new cast (about one start in eight on a loaded machine). Vantro now renews
# such a stream itself; the second attempt stays as a guard for the session's own start-up until
# enough runs have shown it is not needed. A second failure fails the test; 77 (a missing
# prerequisite) is passed on at once.
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
session="$here/../../scripts/wayland-session.sh"
for attempt in 1 2; do
  bash "$session" "$here/run_e2e.sh" "$@"
  status=$?
  [[ $status -eq 0 || $status -eq 77 ]] && exit "$status"
  [[ $attempt -eq 1 ]] && echo "run_wayland_e2e: attempt 1 failed with status $status; once more in a fresh session" >&2
done
exit "$status"
