#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Plays each program with the keyboard while the Orca screen reader listens, and checks that
# Orca says every change the window shows, once and in order: a whole naval game, two games of
# three in a row (one against the computer) and a calculator session. Everything it starts is
# its own and private (display, buses, speech server, Orca); nothing is heard, and it needs no
# display. Then a short session in German (LANGUAGE=de): the naval game's window, its Game menu,
# a game against the computer with one shot and the help, and a sum on the calculator, each heard
# in the words of po/de.po and Orca's own German. Takes a few minutes; the transcripts of what
# Orca said go to build/orca-transcript.txt and build/orca-transcript-de.txt.
#   bash scripts/orca-test.sh [--only PROGRAM]       the English sessions alone
#   bash scripts/orca-test.sh --language de [--only krovolisk|calculator]
# KROVOLISK_ORCA_BUILD names another build folder than build/.
set -euo pipefail
cd "$(dirname "$0")/.."

# Orca 43 and its speech: speech-dispatcher with espeak-ng, whose sound goes to libao's null
# driver; openbox gives the window the focus; xdotool presses the keys.
bash scripts/install-deps.sh orca speech-dispatcher speech-dispatcher-espeak-ng \
    speech-dispatcher-audio-plugins libao4 dbus-daemon at-spi2-core openbox xvfb xdotool python3

build=${KROVOLISK_ORCA_BUILD:-build}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target krovolisk zorbalune calculator catalogues

# Orca is a Python program of Debian's own Python, whatever python3 comes first on PATH.
listen() { /usr/bin/python3 scripts/orca_listen.py "$build" "$@"; }
if [[ " $* " == *" --language "* ]]; then
    listen --transcript "$build/orca-transcript-de.txt" "$@"
elif (($#)); then
    listen --transcript "$build/orca-transcript.txt" "$@"
else
    status=0
    listen --transcript "$build/orca-transcript.txt" || status=1
    listen --transcript "$build/orca-transcript-de.txt" --language de || status=1
    exit "$status"
fi
