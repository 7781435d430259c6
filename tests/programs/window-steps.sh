# What the window scripts share, sourced by them. They set `log` to the probe's output and `window` to its window.

eventually() {
    for _ in $(seq 600); do "$@" && return; sleep 0.1; done
    echo "Never came true: $*. The window said:"
    cat "$log"
    exit 1
}
at() { xdotool mousemove --window "$window" "$@"; }
pixel_is() {
    local pixel
    pixel=$(ffmpeg -v error -f x11grab -draw_mouse 0 -window_id "$window" -i "$DISPLAY" -frames:v 1 \
        -vf "crop=1:1:$1:$2" -f rawvideo -pix_fmt rgb24 - | od -An -tx1 | tr -d ' ')
    [ "$pixel" = "$3" ]
}
