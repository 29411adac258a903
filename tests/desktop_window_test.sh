#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A program started on an X display of its own (Xvfb) shows a window that a desktop ties to the
# program's desktop entry: its WM_CLASS is the class the entry names as StartupWMClass (or, for
# an entry without that key, the entry's own id), and it carries the program's icon.
#   bash tests/desktop_window_test.sh PROGRAM DESKTOP_ENTRY
set -euo pipefail
source "$(dirname "$0")/own_display.sh"

program=$1
entry=$2
work=$(mktemp -d)
xvfb_pid=
program_pid=
cleanup() {
    if [[ -n $program_pid ]]; then kill "$program_pid" 2>/dev/null || true; fi
    if [[ -n $xvfb_pid ]]; then kill "$xvfb_pid" 2>/dev/null || true; fi
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

start_own_display "$work" 800x600x24
export XDG_RUNTIME_DIR=$work

"$program" >"$work/program.log" 2>&1 &
program_pid=$!

mapped_window() {
    xwininfo -root -children | sed -n 's/^ *\(0x[0-9a-f]*\) .*/\1/p' | while read -r id; do
        if xwininfo -id "$id" | grep -q 'Map State: IsViewable'; then echo "$id"; fi
    done | head -n 1
}
# The icon follows the window's first frame; a build under the sanitizers starts slowly.
window=
icon=no
for _ in $(seq 300); do
    window=${window:-$(mapped_window)}
    if [[ -n $window ]] && xprop -id "$window" _NET_WM_ICON | grep -q '^_NET_WM_ICON(CARDINAL) = '
    then
        icon=yes
        break
    fi
    if ! kill -0 "$program_pid" 2>/dev/null; then break; fi
    sleep 0.1
done
if [[ -z $window ]]; then
    echo "FAIL: $program showed no window" >&2
    cat "$work/program.log" >&2
    exit 1
fi

# WM_CLASS(STRING) = "instance", "class"
wm_class=$(xprop -id "$window" WM_CLASS)
instance=$(sed -n 's/^WM_CLASS(STRING) = "\([^"]*\)", "\([^"]*\)"$/\1/p' <<<"$wm_class")
class=$(sed -n 's/^WM_CLASS(STRING) = "\([^"]*\)", "\([^"]*\)"$/\2/p' <<<"$wm_class")
startup_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
id=$(basename "$entry" .desktop)
echo "window $window: WM_CLASS instance \"$instance\", class \"$class\"; icon: $icon"
echo "entry $id: StartupWMClass=${startup_class:-(none)}"

failed=0
if [[ -n $startup_class ]]; then
    if [[ $class != "$startup_class" ]]; then
        echo "FAIL: the window's class \"$class\" is not the entry's StartupWMClass" >&2
        failed=1
    fi
elif [[ $class != "$id" ]]; then
    echo "FAIL: the window's class \"$class\" differs from the entry's id and the entry" \
        "names no StartupWMClass" >&2
    failed=1
fi
if [[ $icon != yes ]]; then
    echo "FAIL: the window has no icon" >&2
    failed=1
fi
exit "$failed"
