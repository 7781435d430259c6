#!/usr/bin/env bash
# bench/idle.sh [BUILD]: the app's processor use at rest, in a real window on a virtual X server, on a screen of each
# part of the app (bench/scripts/idle.journey, which finds its way by the screens' own controls). Prints one line a
# screen, in percent of one core; then `rest_pss_mib`, the app's proportional memory on a new reader's home at rest,
# its web program's counted, and `rest_private_mib`, what of it the app wrote (its heap, stacks and written pages),
# which no other program shares and so holds on any machine (bench/scripts/rest-memory.journey); then `start_to_picture_ms`, from `scripts/run` to the
# window's first picture with nothing to build, the median of a few fresh installs (only for this folder's own build,
# which is what `scripts/run` opens). Fails when one is over its budget.
set -euo pipefail
[ -n "${UNDER_XVFB:-}" ] || UNDER_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$@"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
root=$(cd "$(dirname "$0")/.." && pwd)
bin=$(cd "${1:-$root/build}" && pwd)/bin
budget=3
pss_budget=70
private_budget=40
start_budget=300
starts=3

# With SHOTS set, each screen is also saved there as a picture.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "${SHOTS:=$scratch}"
cd "$SHOTS"
"$bin/amberwick-drive" --window "$root/bench/scripts/idle.journey" | tee "$scratch/idle.txt"
"$bin/amberwick-drive" --window "$root/bench/scripts/rest-memory.journey" | grep '^rest_p' | tee -a "$scratch/idle.txt"

# The milliseconds from the launch to the first grab that is neither all black nor all white, if one is yet.
first_picture() {
    awk -v launched="$1" '
        /start: / { sub(/.*start: /, ""); sub(/,.*/, ""); origin = $0 }
        /pts_time:/ {
            time = $0; sub(/.*pts_time:/, "", time); sub(/ .*/, "", time)
            mean = $0; sub(/.*mean:\[/, "", mean); sub(/\].*/, "", mean)
            if (mean + 0 > 0 && mean + 0 < 255) { printf "%.0f\n", (origin + time - launched) * 1000; exit }
        }' "$2"
}

# A start is watched in a small square at the middle of the screen, where the window opens: from the launch to the
# first grab that shows neither the empty desktop nor a window still blank. Each start is a fresh install of its own.
start_to_picture() {
    local grab="$scratch/grab.txt" launched
    ffmpeg -hide_banner -nostats -f x11grab -draw_mouse 0 -framerate 200 -video_size 32x32 \
        -grab_x $((640 - 16)) -grab_y $((512 - 16)) -i "$DISPLAY" -vf format=gray,showinfo -f null - 2>"$grab" &
    local watcher=$!
    for _ in $(seq 100); do grep -q "n: *0 " "$grab" && break; sleep 0.05; done
    launched=$(date +%s.%N)
    HOME="$scratch/home$1" "$root/scripts/run" >/dev/null 2>&1 &
    local app=$!
    for _ in $(seq 100); do [ -n "$(first_picture "$launched" "$grab")" ] && break; sleep 0.05; done
    kill "$app" "$watcher" 2>/dev/null || true
    wait "$app" "$watcher" 2>/dev/null || true
    first_picture "$launched" "$grab"
}

starts_taken=()
if [ "$bin" = "$root/build/bin" ]; then
    "$root/scripts/run" --version >/dev/null
    for start in $(seq "$starts"); do starts_taken+=("$(start_to_picture "$start")"); done
    median=$(printf '%s\n' "${starts_taken[@]}" | sort -n | sed -n "$(((starts + 1) / 2))p")
    echo "start_to_picture_ms: $median (of ${starts_taken[*]})" | tee -a "$scratch/idle.txt"
fi

awk -v budget="$budget" -v pss="$pss_budget" -v private="$private_budget" -v start="$start_budget" -F': ' '
    function over(limit) { print "over " limit ": " $1; failed++ }
    $1 == "rest_pss_mib" { if ($2 + 0 > pss) over(pss " MiB"); next }
    $1 == "rest_private_mib" { if ($2 + 0 > private) over(private " MiB"); next }
    $1 == "start_to_picture_ms" { if ($2 == "" || $2 + 0 > start) over(start " ms"); next }
    { share = $2; sub(/%.*/, "", share); if (share + 0 > budget) over(budget "%") }
    END { exit failed > 0 }' "$scratch/idle.txt"
