#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs from Debian's packages whatever the build, the programs and the tests need and
# this machine lacks, plus any packages named as arguments. Run as root (or with sudo).
set -euo pipefail

packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev libgl-dev
    libmpfr-dev               # the calculator's numbers
    libqt6svg6                # Qt's SVG icon engine: the programs' window icons are SVG
    qt6-base-private-dev      # tests switch Qt's accessibility on to watch its events
    libgtest-dev libbenchmark-dev
    fonts-liberation fonts-dejavu-core
    locales xvfb xauth
    desktop-file-utils appstream
    "$@"
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done

if ((${#missing[@]} > 0)); then
    sudo=()
    if [[ $(id -u) -ne 0 ]]; then sudo=(sudo); fi
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
