#!/usr/bin/env bash
# Usage: RealWindow.sh PROGRAM
# Plays level 1 with a real mouse in a real window, clicks the button that doubles its reward, quits by SIGTERM,
# and finds the progress and the coins in the save.
set -euo pipefail
[[ -n ${OWN_DISPLAY:-} ]] || OWN_DISPLAY=1 exec xvfb-run --auto-servernum --server-args='-screen 0 800x1100x24' "$0" "$@"

program=$1
export XDG_DATA_HOME=$(mktemp -d) SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
# The GL driver leaks a few bytes, and is unloaded too early to be excused by name. Every other test finds leaks.
export ASAN_OPTIONS=detect_leaks=0
data=$XDG_DATA_HOME/Orvanta/Marlox
trap '(($? == 0)) || cat "$XDG_DATA_HOME/log"; kill -9 $(jobs -p) 2>/dev/null || true; rm -rf "$XDG_DATA_HOME"' EXIT

# Window pixels from the top-left corner.
point() { xdotool mousemove --window "$window" "$1" "$2" sleep "$pace" "${@:3}"; }

# Plays once from an empty data folder, with `pace` seconds for the game to answer each step of the mouse.
play() {
    rm -rf "$data"
    "$program" 2>"$XDG_DATA_HOME/log" &
    local game=$!
    window=$(timeout 120 xdotool search --sync --onlyvisible --name '^Marlox$')
    timeout 120 sh -c "until [ -e '$data/SaveWorld.dat' ]; do sleep 0.1; done"
    rest() { sleep "$(awk "BEGIN { print $1 * $pace }")"; }

    rest 8 && point 270 760 click 1
    rest 10 && point 212 439 mousedown 1 sleep "$pace"
    point 340 440 sleep "$pace" && point 329 315 sleep "$pace" mouseup 1
    rest 18 && point 270 768 click 1
    rest 16 && kill -TERM $game && wait $game
    ! grep -E '^(Error|Assert|Exception)' "$XDG_DATA_HOME/log" || exit 1
}

# Nothing tells how far a busy machine has come, so a run that was too hasty is played again more slowly.
for pace in 0.25 1 3; do
    play
    state=$(printf 'until MarloxMainMenuWindow\nstate\n' | "$(dirname "$program")/playtest" --data "$data")
    [[ $state != *'"level":1,'*'"coins":100,'* ]] || exit 0
done
echo "expected level 1 won and 100 coins, but the save holds: $state"
exit 1
