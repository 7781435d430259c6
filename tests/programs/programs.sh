# What the app and the journey driver tell a person who uses them wrongly, and that a journey can fail.
set -uo pipefail
bin=$1
cd "$(mktemp -d)" || exit 1
trap 'rm -rf "$PWD"' EXIT
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
status=0

# check EXIT_CODE PATTERN COMMAND...
check() {
    local output code
    output=$("${@:3}" 2>&1)
    code=$?
    [ $code = "$1" ] && [[ $output == $2 ]] && return
    echo "FAILED: ${*:3}: exit code $code, and: $output"
    status=1
}
journey() {
    printf '%s\n' "$@" >try.journey
    "$bin/amberwick-drive" try.journey
}

echo '{"API_DOMAIN": ' >cut.json
check 0 'Usage: amberwick *' "$bin/amberwick" --help
check 0 'amberwick [0-9]*' "$bin/amberwick" --version
check 1 'amberwick: unknown option --fast (see --help)' "$bin/amberwick" --fast
check 1 'amberwick: --config needs a value' "$bin/amberwick" --config
check 1 'amberwick: *cut.json*' "$bin/amberwick" --config cut.json
check 1 'amberwick: there is no display to open the window on' "$bin/amberwick" --data-dir data

check 0 '' journey 'server set coins 7' 'restart' 'expect value coins 7 # still the same service' 'expect-not "No such text"'
check 2 '*try.journey:2: unknown command jump' journey 'wait 1' 'jump'
check 1 'try.journey:2: expect "No such text"*failed*try-failed.png' journey 'wait 1' 'expect "No such text"'
check 0 '' test -s try-failed.png
check 1 '*covered or off screen*' journey 'tap No/Such/Node'
# A paused app takes no input, so random use finds that nothing leads out of the screen.
check 1 '*nothing leads out of TopScene*' journey 'wait 1' 'pause' 'monkey 1 1000'

check 0 '' "$bin/amberwick-drive" --layout Theme/Gallery gallery.png
check 0 '' test -s gallery.png
check 2 '*No/Such/Layout*' "$bin/amberwick-drive" --layout No/Such/Layout none.png
exit $status
