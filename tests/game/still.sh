#!/usr/bin/env bash
# Leaves the real program alone on its first screen and then on the home screen, and counts the frames that it
# shows in ten seconds on each and the share of a core that its threads take, then hides its window and counts
# again. On a screen shorter than the game the window is shrunk, and shows its frames scaled.
# Usage: xvfb-run still.sh BIN_FOLDER [MOST_CPU], the most that a still screen may take, in hundredths of a per
# cent of a core; without it the share is only told, as for a build compiled without optimising, which takes
# several times what the release build does.
set -euo pipefail
bin=$1
work=$(mktemp -d)
# The title vista steps twelve times a second. On the home screen the sparkles, the rings and the scenery change
# on the same common beat of twelve a second, each at its own tempo, and the clock once.
most_first=150
most_shown=160
most_hidden=0
most_cpu=${2:-}

source "$(dirname "$0")/window_input.sh"
cpuTicks() {
    awk '{ print $14 + $15 }' "/proc/$game/stat"
}
# Frames shown in ten seconds, and the share of a core that they cost, in hundredths of a per cent.
framesIn() {
    local before ticks
    before=$(wc -l <"$work/frames")
    ticks=$(cpuTicks)
    sleep 10
    echo $(($(wc -l <"$work/frames") - before)) $((($(cpuTicks) - ticks) * 10000 / 10 / $(getconf CLK_TCK)))
}

exec 3< <(exec "$bin/sandbox" --world "$work/world.json")
sandbox=$!
# The game by its own number: `jobs` in a command substitution runs in a subshell, which has no jobs.
game=
trap 'kill "$sandbox" $game 2>/dev/null || true; sleep 0.5; kill -KILL $game 2>/dev/null || true; rm -rf "$work"' EXIT
read -r -u 3 address
ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=${SDL_RENDER_DRIVER:-software} \
    DBUS_SESSION_BUS_ADDRESS=disabled: "$bin/emberwatch" --endpoint "$address" \
    --data-dir "$work" --frame-log "$work/frames" --verbose 2>"$work/log" &
game=$!
window=$(window_of_game)
xdotool windowfocus "$window"
sleep 2
read -r first first_cpu < <(framesIn)

enter_as late
# Home is shown by the time the first fight is asked for.
fought() { grep -q '"uexp"' "$work/world.json" 2>/dev/null; }
insist fought true 120 30
sleep 5

read -r shown shown_cpu < <(framesIn)
xdotool windowunmap "$window"
# Counted once the game has stopped showing frames, which a busy machine makes it do later.
stopped() {
    local shown
    shown=$(wc -l <"$work/frames")
    sleep 1
    ((shown == $(wc -l <"$work/frames")))
}
insist stopped true
read -r hidden hidden_cpu < <(framesIn)
percent() { printf '%d.%02d %%' $(($1 / 100)) $(($1 % 100)); }
echo "frames in 10 s: $first on the first screen ($(percent "$first_cpu") of a core), $shown on the home screen ($(percent "$shown_cpu") of a core), $hidden hidden ($(percent "$hidden_cpu"))"
((first <= most_first && shown > 0 && shown <= most_shown && hidden <= most_hidden))
[[ -z $most_cpu ]] || ((first_cpu <= most_cpu && shown_cpu <= most_cpu))
