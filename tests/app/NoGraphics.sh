#!/usr/bin/env bash
# Usage: NoGraphics.sh PROGRAM
# Without a display, and without GL, the program says so in one line and exits 1.
set -u
program=$1

expect_refusal() {
    local reason=$1 output status
    output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "${@:2}" timeout 60 "$program" 2>&1)
    status=$?
    [[ $status == 1 && $output == *"$reason"* && $output != *$'\n'* ]] && return
    echo "expected one line with \"$reason\" and status 1, got status $status and: $output"
    exit 1
}

expect_refusal "no display"
expect_refusal "OpenGL ES 3 is not available" SDL_VIDEODRIVER=dummy
