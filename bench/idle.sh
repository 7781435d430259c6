#!/usr/bin/env bash
# bench/idle.sh [BUILD]: the app's processor use in a real window on a virtual X server, left alone for ten seconds on
# each of four screens that a reader leaves standing. Prints one line a screen, in percent of one core.
set -euo pipefail
[ -n "${UNDER_XVFB:-}" ] || UNDER_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$@"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
root=$(cd "$(dirname "$0")/.." && pwd)
bin=$(cd "${1:-$root/build}" && pwd)/bin
seconds=10

scratch=$(mktemp -d)
coproc service { exec "$bin/amberwick-server" --port 0 --data-dir "$scratch/service" --control; }
service_pid=$service_PID
trap 'kill ${app:-} $service_pid 2>/dev/null || true; wait 2>/dev/null; rm -rf "$scratch"' EXIT
read -r listening <&"${service[0]}"
port=${listening##*:}
sed "s/127.0.0.1:8460/127.0.0.1:$port/g" "$root/config/sample.json" >"$scratch/config.json"
for setting in "openingMovie false" "firstName Robin" "lastName Ashby" "tutorialsDone true"; do
    curl -sf -d "set $setting" "http://127.0.0.1:$port/control" >/dev/null
done

"$bin/amberwick" --config "$scratch/config.json" --data-dir "$scratch/app" 2>"$scratch/app.log" &
app=$!
window=$(xdotool search --sync --onlyvisible --name '^Amberwick$')
tap() {
    xdotool mousemove --window "$window" "$1" "$2" click 1
    sleep "${3:-2}"
}
ticks() { awk '{ print $14 + $15 }' "/proc/$app/stat"; }
# With SHOTS set, each screen is also saved there as a picture.
shot() {
    [ -z "${SHOTS:-}" ] || ffmpeg -v error -y -f x11grab -draw_mouse 0 -window_id "$window" -i "$DISPLAY" -frames:v 1 \
        "$SHOTS/$1.png"
}
measure() {
    local before after
    shot "${1// /-}"
    before=$(ticks)
    sleep "$seconds"
    after=$(ticks)
    echo "$1: $(((after - before) * 1000 / ($(getconf CLK_TCK) * seconds) / 10)).$(((after - before) * 1000 / ($(getconf CLK_TCK) * seconds) % 10))%"
}

sleep 8
measure "the terms over the start screen"
tap 100 339 1
tap 100 403 1
tap 240 607 3
tap 240 723 6
measure "the home screen"
tap 240 30 2
measure "a message over the home screen"
tap 240 491 2
tap 84 410 3
tap 98 644 8
tap 427 424 3
measure "a chapter waiting for a tap"
