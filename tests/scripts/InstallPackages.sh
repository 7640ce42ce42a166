#!/usr/bin/env bash
# Usage: InstallPackages.sh SCRIPT
# Runs the package step as a user who is not root, with one package missing. When sudo is missing or refuses,
# the step fails, and its last words are a command for root that updates the package lists and installs; with
# sudo rights it says one line and installs quietly.
set -u
script=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
package=marlox-missing-package
hint="Without sudo, run this as root, then try again: apt-get update && apt-get install --no-install-recommends $package"

# A project of the step and one missing package, and a folder of the only tools it may find.
mkdir -p "$work/project/scripts" "$work/tools"
cp "$script" "$work/project/scripts/install-packages"
printf '# What the test needs\n%s\n' "$package" >"$work/project/scripts/packages.txt"
for tool in bash cat dirname dpkg-query env grep mkdir; do
    ln -s "$(command -v "$tool")" "$work/tools/$tool"
done
# apt-get does nothing but write down what it was asked.
printf '#!/bin/sh\necho "$*" >>"%s/apt-get.txt"\n' "$work" >"$work/tools/apt-get"
chmod -R a+rwX "$work"
chmod 755 "$work/tools/apt-get"

failures=0
fail() {
    echo "$1"
    failures=$((failures + 1))
}

# Runs the step as a plain user, and sets `output` and `status`.
run_step() {
    local as_user=()
    ((EUID == 0)) && as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
    output=$("${as_user[@]}" env -i PATH="$work/tools" HOME="$work" "$work/project/scripts/install-packages" 2>&1)
    status=$?
}

# Each case: what stands in for sudo (nothing: there is none), and what it says when it refuses.
cases=(
    ""
    "echo 'Sorry, user nobody may not run sudo on this machine.' >&2; exit 1"
    "echo 'sudo: 3 incorrect password attempts' >&2; exit 1"
)
for sudo in "${cases[@]}"; do
    rm -f "$work/tools/sudo"
    [[ -n $sudo ]] && printf '#!/bin/sh\n%s\n' "$sudo" >"$work/tools/sudo" && chmod 755 "$work/tools/sudo"
    run_step
    last=${output##*$'\n'}
    words=${output%$'\n'*}
    words=${words##*$'\n'}
    label="with sudo '${sudo:-missing}'"
    [[ $status != 0 ]] || fail "$label: the step succeeded"
    [[ $last == "$hint" ]] || fail "$label: the last line is not the hint, but: $output"
    [[ $words == *sudo* ]] || fail "$label: sudo's own words do not stand before the hint, but: $output"
    [[ $(grep -c 'Without sudo' <<<"$output") == 1 ]] || fail "$label: the hint is not said once: $output"
done

# The hint works as pasted: it updates the lists before it installs.
rm -f "$work/apt-get.txt"
PATH="$work/tools" bash -c "${hint#*: }"
[[ $(cat "$work/apt-get.txt" 2>/dev/null) == "update"$'\n'"install --no-install-recommends $package" ]] ||
    fail "the hint's command did not update and then install: $(cat "$work/apt-get.txt" 2>/dev/null)"

# With sudo rights there is no hint, only the one line of the quiet install.
printf '#!/bin/sh\n[ "$1" = -v ] || exec "$@"\n' >"$work/tools/sudo"
rm -f "$work/apt-get.txt"
run_step
[[ $status == 0 && $output == "Installing with sudo apt-get (details in build/install-packages.log): $package" ]] ||
    fail "with sudo rights: expected one line and success, got status $status and: $output"
[[ $(cat "$work/apt-get.txt" 2>/dev/null) == *"install -y -qq --no-install-recommends $package" ]] ||
    fail "with sudo rights: apt-get was not asked to install the package"

((failures == 0))
