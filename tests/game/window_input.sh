# Sourced by the scripts that play the real program: mouse and keys on the login's widgets, whose places the
# driver reports. Needs `bin`; `click` and `fill` need `window`, and the waits the game's number in `game` and its
# log in `$work/log`.
widgets=$(printf '%s\n' 'wait 1' widgets | "$bin/drive" | sed 's/{"name"/\n&/g')
# The window shows the game's 640 × 1136 points centred and undistorted, shrunk on a screen that is too short.
click() {
    local box size
    box=$(grep "^{\"name\":\"$1\"" <<<"$widgets" | sed -n "${2:-1}"'s/.*"box":\[\([^]]*\)\].*/\1/p')
    size=$(xdotool getwindowgeometry --shell "$window" | sed -n 's/^\(WIDTH\|HEIGHT\)=//p' | tr '\n' ' ')
    xdotool mousemove --window "$window" $(awk -F, -v size="$size" '{
        split(size, window, " ")
        k = window[1] / 640 < window[2] / 1136 ? window[1] / 640 : window[2] / 1136
        printf "%d %d", (window[1] - 640 * k) / 2 + ($1 + $3 / 2) * k, (window[2] - 1136 * k) / 2 + (1136 - $2 - $4 / 2) * k
    }' <<<"$box") click 1
    sleep 0.3
}
fill() {
    click "$1"
    xdotool key --repeat 14 BackSpace type "$2"
}
# The processor time that the game has had, in ticks of the clock: a busy machine gives it less each second.
game_ticks() { awk '{ print $14 + $15 }' "/proc/$game/stat"; }
# Gives up when the game has ended, or has had both SECONDS of the clock and CPU seconds of a processor to make
# CONDITION hold.
give_up_after() {
    local condition=$1 seconds=$2 cpu=$3 started=$4 ticks=$5
    kill -0 "$game" 2>/dev/null || { echo "the game ended while waiting: $condition" && cat "$work/log"; } >&2
    kill -0 "$game" 2>/dev/null || exit 1
    if ((SECONDS - started > seconds && $(game_ticks) - ticks > cpu * $(getconf CLK_TCK))); then
        { echo "gave up waiting: $condition" && cat "$work/log"; } >&2
        exit 1
    fi
}
# Repeats an action until a condition holds. A busy machine plays the game slowly, so the margins hold both the
# clock's time that the game takes by its rules and the processor's time that its work takes: measured on a
# build compiled without optimising while another build loaded the machine, a step took at most 25 s and 2.5 s
# of a processor.
insist() {
    local started=$SECONDS ticks
    ticks=$(game_ticks)
    until "$1"; do
        give_up_after "$1" "${3:-60}" "${4:-20}" "$started" "$ticks"
        "$2"
        sleep 1
    done
}
# The game's window, once it shows.
window_of_game() {
    local started=$SECONDS ticks found
    ticks=$(game_ticks)
    until found=$(xdotool search --onlyvisible --name '^Emberwatch$'); do
        give_up_after "its window" 60 20 "$started" "$ticks"
        sleep 0.5
    done
    echo "$found"
}
# Signs in as a player and enters the game. Clicks stop once the game is entered: where the login's buttons were,
# the home screen has buttons of its own.
enter_as() {
    account=$1
    signed_in() { grep -q "\"account\":\"$account\"" "$work/world.json" 2>/dev/null; }
    sign_in() { fill pnl_username "$account" && fill pnl_password s3cret-word && click btn_login; }
    insist signed_in sign_in
    entered() { grep -q 'TD_accountId' "$work/log"; }
    enter() { click btn_close && click login_button; }
    insist entered enter
}
