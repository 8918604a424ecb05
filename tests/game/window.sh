#!/usr/bin/env bash
# Plays the real program in a window against the sandbox over HTTP: logs in by mouse and keys, and fights.
# Usage: xvfb-run window.sh BIN_FOLDER
set -euo pipefail
bin=$1
work=$(mktemp -d)

# The driver says where the widgets of the login stand.
source "$(dirname "$0")/window_input.sh"
# Of every player: only the one who plays gains any.
experience() { grep -o '"uexp":[0-9]*' "$work/world.json" 2>/dev/null | tr '\n' ' ' || true; }

exec 3< <(exec "$bin/sandbox" --world "$work/world.json")
sandbox=$!
# The game by its own number: `jobs` in a command substitution runs in a subshell, which has no jobs.
game=
trap 'kill "$sandbox" $game 2>/dev/null || true; sleep 0.5; kill -KILL $game 2>/dev/null || true; rm -rf "$work"' EXIT
read -r -u 3 address
# The system's libraries for windows and keyrings keep memory until the process ends.
ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software \
    DBUS_SESSION_BUS_ADDRESS=disabled: "$bin/emberwatch" --endpoint "$address" --data-dir "$work" --verbose 2>"$work/log" &
game=$!
window=$(window_of_game)
xdotool windowfocus "$window"
sleep 2

enter_as mid

# The sandbox books a fight when it is asked for, and the client asks for the next when it has played this one:
# by the rules at most a minute's rest after a fight's own time.
fought() { [[ $(experience) != "$before" ]]; }
before=$(experience) && insist fought true 120 30
before=$(experience) && insist fought true 120 30

[[ -z ${SHOT:-} ]] || import -window "$window" "$SHOT"
kill -TERM "$game"
wait "$game"
if grep -rE 'stack traceback|missing resource|s3cret-word' "$work"; then exit 1; fi
