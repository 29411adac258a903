#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Plays each program with the keyboard while the Orca screen reader listens, and checks that
# Orca says every change the window shows, once and in order: a whole naval game, two games of
# three in a row (one against the computer) and a calculator session. Everything it starts is
# its own and private (display, buses, speech server, Orca); nothing is heard, and it needs no
# display. Takes a few minutes; the transcript of what Orca said goes to build/orca-transcript.txt.
#   bash scripts/orca-test.sh [--only PROGRAM]
set -euo pipefail
cd "$(dirname "$0")/.."

# Orca 43 and its speech: speech-dispatcher with espeak-ng, whose sound goes to libao's null
# driver; openbox gives the window the focus; xdotool presses the keys.
bash scripts/install-deps.sh orca speech-dispatcher speech-dispatcher-espeak-ng \
    speech-dispatcher-audio-plugins libao4 dbus-daemon at-spi2-core openbox xvfb xdotool python3

build=build
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target krovolisk zorbalune calculator

# Orca is a Python program of Debian's own Python, whatever python3 comes first on PATH.
/usr/bin/python3 scripts/orca_listen.py "$build" --transcript "$build/orca-transcript.txt" "$@"
