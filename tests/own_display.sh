# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# Sourced by the tests that start programs on an X display of their own:
#   start_own_display WORK SIZE  starts Xvfb with a screen of SIZE (800x600x24) on a display it
#                                picks itself, its log in WORK/xvfb.log; sets xvfb_pid (for the
#                                caller's cleanup) and exports DISPLAY, with Qt sent to it
# Xvfb writes the display's number once it listens: no race with other displays on the machine.
# Without -noreset it would start afresh whenever its last client leaves, and refuse a program
# that connects just then.
start_own_display() {
    local work=$1 size=$2
    Xvfb -displayfd 3 -nolisten tcp -noreset -screen 0 "$size" 3>"$work/display" \
        >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 200); do
        [[ -s $work/display ]] && break
        sleep 0.05
    done
    if [[ ! -s $work/display ]]; then
        echo "FAIL: Xvfb did not start" >&2
        cat "$work/xvfb.log" >&2
        exit 1
    fi
    DISPLAY=:$(tr -d '\n' <"$work/display")
    export DISPLAY
    unset QT_QPA_PLATFORM WAYLAND_DISPLAY
}
