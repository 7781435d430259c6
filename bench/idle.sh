#!/usr/bin/env bash
# bench/idle.sh [BUILD]: the app's processor use at rest, in a real window on a virtual X server, on a screen of each
# part of the app (bench/scripts/idle.journey, which finds its way by the screens' own controls). Prints one line a
# screen, in percent of one core, and fails when one is over the budget.
set -euo pipefail
[ -n "${UNDER_XVFB:-}" ] || UNDER_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$@"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
root=$(cd "$(dirname "$0")/.." && pwd)
bin=$(cd "${1:-$root/build}" && pwd)/bin
budget=3

# With SHOTS set, each screen is also saved there as a picture.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "${SHOTS:=$scratch}"
cd "$SHOTS"
"$bin/amberwick-drive" --window "$root/bench/scripts/idle.journey" | tee "$scratch/idle.txt"
awk -v budget="$budget" -F': ' '
    { share = $2; sub(/%.*/, "", share); if (share + 0 > budget) { over++; print "over " budget "%: " $1 } }
    END { exit over > 0 }' "$scratch/idle.txt"
