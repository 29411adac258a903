#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Prepares the font sets under which the window tests run a second and a third time, each as a
# private font configuration (point FONTCONFIG_FILE at it); the system's own fonts stay as they
# are, for the other programs and test runs on the machine:
#   OUTDIR/liberation2/fonts.conf      the system's fonts with Liberation 2 among them, as on a
#                                      Debian 12 desktop with fonts-liberation2 (LibreOffice
#                                      brings it) or on Debian 13, whose fonts-liberation is 2.x
#   OUTDIR/liberation-only/fonts.conf  the system's Liberation fonts and nothing else (no
#                                      DejaVu, no symbol fonts)
# Where the system has no Liberation 2, it comes from Debian's fonts-liberation2 package,
# downloaded with apt-get (signature checked by apt) and unpacked into OUTDIR, once.
#   bash scripts/font-sets.sh build/font-sets
set -euo pipefail

if [[ $# -ne 1 ]]; then
    echo "usage: $0 OUTDIR" >&2
    exit 2
fi
mkdir -p "$1"
out=$(cd "$1" && pwd)

# The folders holding the TrueType files of the installed packages named.
font_dirs() {
    local package
    for package in "$@"; do
        if dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
            dpkg -L "$package" | grep '\.ttf$' || true
        fi
    done | xargs -r -n1 dirname | sort -u
}

# A fonts.conf that writes its cache into OUTDIR (the first cache folder fontconfig can write
# to) and holds the given configuration lines.
write_conf() {
    local file=$1
    shift
    mkdir -p "$(dirname "$file")"
    {
        echo '<?xml version="1.0"?>'
        echo '<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">'
        echo '<fontconfig>'
        echo "  <cachedir>$out/cache</cachedir>"
        printf '  %s\n' "$@"
        echo '</fontconfig>'
    } >"$file.new"
    mv "$file.new" "$file"
}

liberation=$(font_dirs fonts-liberation fonts-liberation2 fonts-liberation-sans-narrow)
if [[ -z $liberation ]]; then
    echo "$0: no Liberation fonts are installed (package fonts-liberation)" >&2
    exit 1
fi

# Liberation 2 is installed when fonts-liberation is of version 2 (Debian 13) or
# fonts-liberation2 brought its own files (Debian 12).
system_version=$(dpkg-query -W -f='${Version}' fonts-liberation 2>/dev/null || echo 0)
if dpkg --compare-versions "$system_version" ge 1:2 || grep -q liberation2 <<<"$liberation"; then
    write_conf "$out/liberation2/fonts.conf" \
        '<include ignore_missing="yes">/etc/fonts/fonts.conf</include>'
else
    unpacked=$out/liberation2/package
    if ! compgen -G "$unpacked/usr/share/fonts/truetype/*/LiberationSans-Regular.ttf" >/dev/null; then
        rm -rf "$out/download" "$unpacked"
        mkdir -p "$out/download"
        # As root, apt would hand the download to its sandbox user, who cannot write here.
        sandbox=()
        if [[ $(id -u) -eq 0 ]]; then sandbox=(-o APT::Sandbox::User=root); fi
        if ! (cd "$out/download" && apt-get download -q "${sandbox[@]}" fonts-liberation2); then
            echo "$0: could not download fonts-liberation2 from the package archive;" \
                "run apt-get update (as root) and try again" >&2
            exit 1
        fi
        mkdir -p "$unpacked"
        dpkg-deb -x "$out"/download/fonts-liberation2_*.deb "$unpacked"
        rm -rf "$out/download"
    fi
    sans=$(compgen -G "$unpacked/usr/share/fonts/truetype/*/LiberationSans-Regular.ttf" || true)
    if [[ -z $sans ]]; then
        echo "$0: the fonts-liberation2 package holds no Liberation Sans" >&2
        exit 1
    fi
    fonts=$(dirname "${sans%%$'\n'*}")
    write_conf "$out/liberation2/fonts.conf" \
        '<include ignore_missing="yes">/etc/fonts/fonts.conf</include>' \
        "<dir>$fonts</dir>"
fi

# The system's rules (hinting, aliases) without any of its font folders or the user's.
dirs=()
while IFS= read -r dir; do dirs+=("<dir>$dir</dir>"); done <<<"$liberation"
write_conf "$out/liberation-only/fonts.conf" \
    '<include ignore_missing="yes">/etc/fonts/conf.d</include>' \
    '<reset-dirs/>' \
    "${dirs[@]}"

echo "font sets in $out: liberation2 (Liberation Sans from" \
    "$(FONTCONFIG_FILE=$out/liberation2/fonts.conf fc-match -f '%{file}' 'Liberation Sans' 2>/dev/null ||
        echo 'fc-match missing')), liberation-only"
