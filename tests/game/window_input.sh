# Sourced by the scripts that play the real program: mouse and keys on the login's widgets, whose places the
# driver reports. Needs `bin`; `click` and `fill` need `window`.
widgets=$(printf '%s\n' 'wait 1' widgets | "$bin/drive" | sed 's/{"name"/\n&/g')
click() {
    local box
    box=$(grep "^{\"name\":\"$1\"" <<<"$widgets" | sed -n "${2:-1}"'s/.*"box":\[\([^]]*\)\].*/\1/p')
    xdotool mousemove --window "$window" $(awk -F, '{ printf "%d %d", $1 + $3 / 2, 1136 - $2 - $4 / 2 }' <<<"$box") click 1
    sleep 0.3
}
fill() {
    click "$1"
    xdotool key --repeat 14 BackSpace type "$2"
}
