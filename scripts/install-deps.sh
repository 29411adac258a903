#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs from Debian's packages whatever the build, the programs and the tests need and
# this machine lacks, plus any packages named as arguments. Run as root (or with sudo).
# "a|b" names a package that Debian releases call differently: the first of them that this
# machine's release has is the one (Debian 13's names first, then Debian 12's).
set -euo pipefail

packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev libgl-dev
    libmpfr-dev                   # the calculator's numbers
    gettext                       # the catalogues (po/): msgfmt, msggrep, xgettext
    qt6-translations-l10n         # Qt's own texts (its buttons, its file dialog) in the language
    python3                       # the pseudo-language's catalogue for the tests (scripts/pseudo-po.py)
    "qt6-svg-plugins|libqt6svg6"  # Qt's SVG icon engine: the programs' window icons are SVG
    qt6-base-private-dev          # tests switch Qt's accessibility on to watch its events
    libgtest-dev libbenchmark-dev
    fonts-liberation fonts-dejavu-core
    "fonts-liberation-sans-narrow|fonts-liberation"  # Liberation Sans Narrow
    locales xvfb xauth x11-utils
    at-spi2-core dbus-daemon xdotool  # the test over the AT-SPI bus: its bus, a session, keys
    desktop-file-utils appstream
    qt6ct                         # a test quits under its default key scheme
    "$@"
)

sudo=()
if [[ $(id -u) -ne 0 ]]; then sudo=(sudo); fi
updated=no
update() {
    if [[ $updated == no ]]; then
        "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
        updated=yes
    fi
}

# The packages among "$@" that apt has a candidate for (none while apt's lists are empty).
known=()
find_known() {
    local line name=
    known=()
    while IFS= read -r line; do
        if [[ $line =~ ^([^[:space:]]+):$ ]]; then
            name=${BASH_REMATCH[1]}
        elif [[ -n $name && $line =~ ^\ +Candidate:\ [^\(] ]]; then
            known+=("$name")
        fi
    done < <(apt-cache policy "$@" 2>/dev/null)
}
# The first of "a|b|..." that is known; empty if none is.
first_known() {
    local alternative names
    IFS='|' read -r -a names <<<"$1"
    for alternative in "${names[@]}"; do
        if [[ " ${known[*]} " == *" $alternative "* ]]; then
            echo "$alternative"
            return
        fi
    done
}

alternatives=()
for package in "${packages[@]}"; do
    if [[ $package == *'|'* ]]; then
        IFS='|' read -r -a names <<<"$package"
        alternatives+=("${names[@]}")
    fi
done
if ((${#alternatives[@]} > 0)); then
    find_known "${alternatives[@]}"
    for package in "${packages[@]}"; do
        if [[ $package == *'|'* && -z $(first_known "$package") ]]; then
            update
            find_known "${alternatives[@]}"
            break
        fi
    done
fi

missing=()
for package in "${packages[@]}"; do
    if [[ $package == *'|'* ]]; then
        name=$(first_known "$package")
        if [[ -z $name ]]; then
            echo "None of $package is in this machine's package lists" >&2
            exit 1
        fi
        package=$name
    fi
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done

if ((${#missing[@]} > 0)); then
    echo "Installing: ${missing[*]}"
    update
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# gettext follows LANGUAGE only in a locale other than C, and glibc 2.41 and later count C.UTF-8
# as C: a program started in a language whose locale is not installed takes en_US.UTF-8 for its
# texts, which the tests of each language need, as most desktops have it.
if ! locale -a 2>/dev/null | grep -qix 'en_US\.utf-\?8'; then
    echo "Generating the locale en_US.UTF-8"
    if grep -q '^# *en_US\.UTF-8 UTF-8' /etc/locale.gen; then
        "${sudo[@]}" sed -i 's/^# *\(en_US\.UTF-8 UTF-8\)/\1/' /etc/locale.gen
    elif ! grep -qx 'en_US\.UTF-8 UTF-8' /etc/locale.gen; then
        echo 'en_US.UTF-8 UTF-8' | "${sudo[@]}" tee -a /etc/locale.gen >/dev/null
    fi
    "${sudo[@]}" locale-gen >/dev/null
fi
