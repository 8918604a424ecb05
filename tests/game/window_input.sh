# Sourced by the scripts that play the real program: mouse and keys on the login's widgets, whose places the
# driver reports. Needs `bin`; `click` and `fill` need `window`, and `enter_as` the game's log in `$work/log`.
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
# Repeats an action until a condition holds, as the machine may be slow.
insist() {
    for _ in $(seq "${3:-60}"); do
        if "$1"; then return; fi
        "$2"
        sleep 1
    done
    echo "gave up waiting: $1" && cat "$work/log" && exit 1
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
