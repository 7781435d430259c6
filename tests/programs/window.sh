# A real window on a virtual X server, driven by real mouse, wheel and keyboard events.
set -euo pipefail
[ -n "${UNDER_XVFB:-}" ] || UNDER_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$@"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
# A layout with dead keys, read by the window as it starts: a key that xdotool had to map for the moment could be
# read by the window after the map was put back, on a busy machine.
setxkbmap -layout us -variant intl

log=$(mktemp)
XDG_PICTURES_DIR=/probe/Pictures "$1/window-probe" >>"$log" &
probe=$!
trap 'kill $probe 2>/dev/null || true; rm -f "$log"' EXIT

source "$(dirname "$0")/window-steps.sh"
said() { eventually grep -qxF "$1" "$log"; : >"$log"; }

# Saved pictures go where the desktop's pictures folder is named.
eventually grep -qxF "pictures /probe/Pictures/Amberwick" "$log"
said "size 480x854"
window=$(xdotool search --sync --onlyvisible --name '^Probe$')
xdotool windowfocus --sync "$window"
eventually pixel_is 240 77 ff0000

at 240 77 click 1
said "tap"

at 240 427 click 5
said "scrolled"
at 240 427 click --repeat 3 4
said "at the top"
at 240 500 mousedown 1
for y in 470 430 390 350; do at 240 $y; done
xdotool mouseup 1
said "scrolled"

at 240 197 click 1
xdotool type "Adaa"
# A dead key and its letter come as one character from the input method.
xdotool key BackSpace exclam dead_acute e Return
said "text Ada!é"

at 240 777 click 1
said "size 854x480"
eventually bash -c "xdotool getwindowgeometry $window | grep -q 854x480"
xdotool windowsize "$window" 1000 500
said "size 1000x500"

# After all of that, the window has painted without the system's GL stack ever being loaded.
if grep -qiE 'libLLVM|_dri\.so|swrast|libgallium' "/proc/$probe/maps"; then
    echo "the window loaded the GL stack" >&2
    exit 1
fi

xdotool key Escape
said "quit"
wait $probe
