#!/usr/bin/env bash
# bench/scroll.sh [BUILD]: the app's resident memory in a real window on a virtual X server, at rest on a home screen of
# 400 blocks, after the wheel has scrolled it to its end and back three times, and once it has rested again.
set -euo pipefail
[ -n "${UNDER_XVFB:-}" ] || UNDER_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$@"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
bin=$build/bin
blocks=400

scratch=$(mktemp -d)
coproc service { exec "$bin/amberwick-server" --port 0 --data-dir "$scratch/service" --control; }
service_pid=$service_PID
trap 'kill ${app:-} $service_pid 2>/dev/null || true; wait 2>/dev/null; rm -rf "$scratch"' EXIT
read -r listening <&"${service[0]}"
port=${listening##*:}
sed "s/127.0.0.1:8460/127.0.0.1:$port/g" "$root/config/sample.json" >"$scratch/config.json"
control() { curl -sf --data-binary "$1" "http://127.0.0.1:$port/control" >/dev/null; }
for setting in "openingMovie false" "firstName Robin" "lastName Ashby" "tutorialsDone true"; do
    control "set $setting"
done
# The sample's blocks over and over, leaving out those that show the reader's own lists.
control "set homeBlocks $(python3 - "$build/share/catalogue/home.json" "$blocks" <<'PY'
import json, sys
models = [b for b in json.load(open(sys.argv[1]))["blocks"] if "stories" in b or "titles" in b]
print(json.dumps([dict(models[i % len(models)], id=i) for i in range(1, int(sys.argv[2]) + 1)]))
PY
)"

"$bin/amberwick" --config "$scratch/config.json" --data-dir "$scratch/app" 2>"$scratch/app.log" &
app=$!
window=$(xdotool search --sync --onlyvisible --name '^Amberwick$')
tap() {
    xdotool mousemove --window "$window" "$1" "$2" click 1
    sleep "${3:-2}"
}
resident() { awk '/^VmRSS/ { printf "%.0f MiB", $2 / 1024 }' "/proc/$app/status"; }
# With SHOTS set, the screen is also saved there as a picture.
shot() {
    [ -z "${SHOTS:-}" ] || ffmpeg -v error -y -f x11grab -draw_mouse 0 -window_id "$window" -i "$DISPLAY" -frames:v 1 \
        "$SHOTS/$1.png"
}
# About 120 units a notch: enough notches to pass the whole list.
wheel() { xdotool mousemove --window "$window" 240 400 click --repeat 1400 --delay 4 "$1"; }

sleep 8
tap 100 339 1
tap 100 403 1
tap 240 607 3
tap 240 723 8
echo "at rest at the top: $(resident)"
for round in 1 2 3; do
    wheel 5
    [ "$round" != 1 ] || shot scroll-bottom
    wheel 4
done
shot scroll-back
echo "after three times to the end and back: $(resident)"
sleep 5
echo "five seconds later: $(resident)"
sleep 15
echo "twenty seconds later: $(resident)"
