# A web page in a real window on a virtual X server, driven by real mouse, wheel and keyboard events; and the web
# program ending with the app, whether the app quits or is killed.
set -euo pipefail
[ -n "${UNDER_XVFB:-}" ] || UNDER_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$@"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
# A layout with dead keys, read by the window as it starts: a key that xdotool had to map for the moment could be
# read by the window after the map was put back, on a busy machine.
setxkbmap -layout us -variant intl

log=$(mktemp)
probe=
trap '[ -z "$probe" ] || kill $probe 2>/dev/null || true; rm -f "$log"' EXIT
start() {
    : >"$log"
    "$1/web-window-probe" >>"$log" &
    probe=$!
}

source "$(dirname "$0")/window-steps.sh"
said() { eventually grep -qxF "$1" "$log"; }
program() { sed -n 's/^program //p' "$log"; }
is_gone() { ! kill -0 "$1" 2>/dev/null; }

start "$1"
said loaded
program=$(program)
[ "$program" -gt 0 ]
window=$(xdotool search --sync --onlyvisible --name '^Probe$')
xdotool windowfocus --sync "$window"
# The page lies 40 pixels in from the sides and 100 from the top and bottom.
eventually pixel_is 240 150 ff0000
eventually pixel_is 20 150 ffffff

at 240 150 click 1
said "page tap"

at 240 230 click 1
xdotool type "Adaa"
xdotool key BackSpace exclam
said "page text Ada!"
# The input method hands the page a composed character too.
xdotool key dead_acute e
said "page text Ada!é"

at 240 500 click --repeat 3 5
said "page scrolled"
eventually pixel_is 240 150 0000ff

# Esc is the app's, even while the page has the keyboard.
xdotool key Escape
said quit
wait $probe
probe=
eventually is_gone "$program"

start "$1"
said loaded
program=$(program)
kill -9 $probe
wait $probe 2>/dev/null || true
probe=
eventually is_gone "$program"
echo "The page took taps, text and the wheel, and its program ended with the app"
