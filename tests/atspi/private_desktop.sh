#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a command on a private desktop: an X display of its own (Xvfb) and a D-Bus session bus of
# its own, on which the accessibility bus (at-spi-bus-launcher, as the session's org.a11y.Bus)
# starts when a program asks for it. Nothing of the machine's own session is used or touched.
#   bash tests/atspi/private_desktop.sh COMMAND [ARGUMENT...]
set -euo pipefail
source "$(dirname "$0")/../own_display.sh"

work=$(mktemp -d)
xvfb_pid=
cleanup() {
    if [[ -n $xvfb_pid ]]; then kill "$xvfb_pid" 2>/dev/null || true; fi
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

start_own_display "$work" 1024x768x24
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
mkdir -p "$work/home" "$work/runtime"
chmod 700 "$work/runtime"
export HOME=$work/home XDG_RUNTIME_DIR=$work/runtime XDG_CONFIG_HOME=$work/home/.config \
    XDG_DATA_HOME=$work/home/.local/share XDG_CACHE_HOME=$work/home/.cache NO_AT_BRIDGE=0

status=0
dbus-run-session -- "$@" || status=$?
exit "$status"
