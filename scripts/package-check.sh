#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Tries the packages built by scripts/package.sh, each alone on a fresh Debian 12 (or, with
# --suite trixie, Debian 13) made with debootstrap and copied afresh for each package: installs
# it with apt, checks that it pulls only what its own program needs (no development package, no
# compiler, the calculator's number library only for the calculator) and that what Qt loads at
# run time came with it (the SVG icon engine, the narrow font), starts its program from its
# desktop entry's Exec line on a virtual display, takes a picture of the window and looks for its
# icon, then removes and purges it and looks for anything it left behind. Run as root. The
# display and the picture tools run on this machine (the programs reach Xvfb through its
# abstract socket, which a chroot shares), so each root gets nothing but its package and what
# apt pulls for it. Logs and pictures: build-check/<package>/ (build-check-trixie/ for Debian 13).
#   bash scripts/package-check.sh [--suite bookworm|trixie] [path/to/PACKAGE_VERSION_ARCH.deb...]
set -euo pipefail
cd "$(dirname "$0")/.."

suite=bookworm
if [[ ${1:-} == --suite ]]; then
    suite=${2:?"--suite needs a Debian release: bookworm or trixie"}
    shift 2
fi
debs=("$@")
if ((${#debs[@]} == 0)); then
    mapfile -t debs < <(find build-package -maxdepth 1 -name '*.deb' ! -name '*-dbgsym_*' \
        2>/dev/null | sort)
fi
if ((${#debs[@]} == 0)); then
    echo "no package: run scripts/package.sh first, or name the .deb files" >&2
    exit 2
fi
for i in "${!debs[@]}"; do
    if [[ ! -f ${debs[$i]} ]]; then
        echo "no such package: ${debs[$i]}" >&2
        exit 2
    fi
    debs[$i]=$(realpath "${debs[$i]}")
done

# debootstrap: the root; xvfb: the display; x11-utils: xwininfo, xprop; x11-apps: xwd;
# netpbm: PNG.
bash scripts/install-deps.sh debootstrap xvfb x11-utils x11-apps netpbm
source scripts/debian-root.sh

top=$PWD/build-check
if [[ $suite != bookworm ]]; then top+=-$suite; fi
pristine=$top/pristine
root=$top/root
xvfb_pid=
cleanup() {
    if [[ -n $xvfb_pid ]]; then kill "$xvfb_pid" 2>/dev/null || true; fi
    release_debian_root
}
trap cleanup EXIT
# A run that was interrupted may have left a root mounted.
for leftover in "$pristine" "$root"; do
    debian_root=$leftover
    release_debian_root
done
rm -rf --one-file-system "$top"
mkdir -p "$top"

step() { printf '\n== %s\n' "$*"; }
# Every path of the root but the kernel's, the scratch space, apt's lists and caches and logs.
snapshot() {
    (cd "$root" && find . -xdev \( -path ./proc -o -path ./sys -o -path ./dev -o -path ./run \
        -o -path ./tmp -o -path ./var/tmp -o -path ./var/log -o -path ./var/cache/apt \
        -o -path ./var/lib/apt/lists \) -prune -o -print |
        sort)
}

step "debootstrap $suite, once; each package gets a fresh copy"
make_debian_root "$suite" "$pristine" "$top/debootstrap.log"
in_root useradd --create-home --shell /bin/bash player
in_root apt-get update -q >"$top/apt-update.log"
release_debian_root

# The display, shared by the packages' programs.
display_number=$((90 + RANDOM % 400))
while [[ -e /tmp/.X11-unix/X$display_number || -e /tmp/.X$display_number-lock ]]; do
    display_number=$((display_number + 1))
done
# -noreset: a server that starts afresh when its last client leaves may refuse a program that
# connects just then (the polls below come and go).
Xvfb ":$display_number" -screen 0 1024x768x24 -nolisten tcp -noreset >"$top/xvfb.log" 2>&1 &
xvfb_pid=$!
export DISPLAY=:$display_number
for _ in $(seq 100); do
    xwininfo -root >/dev/null 2>&1 && break
    sleep 0.1
done
mapped_windows() {
    xwininfo -root -children | sed -n 's/^ *\(0x[0-9a-f]*\) .*/\1/p' | while read -r id; do
        if xwininfo -id "$id" | grep -q 'Map State: IsViewable'; then echo "$id"; fi
    done
}

# Checks one package on a fresh copy of the root; its results in $out.
check_package() {
    local deb=$1
    package=$(dpkg-deb -f "$deb" Package)
    out=$top/$package
    mkdir -p "$out"
    step "$package: a fresh $suite root"
    copy_debian_root "$pristine" "$root"
    in_root dpkg-query -W -f='${Package}\n' | sort >"$out/packages-before.txt"
    echo "$(wc -l <"$out/packages-before.txt") packages in the fresh root"
    snapshot >"$out/files-before.txt"

    cp "$deb" "$root/tmp/"
    name=/tmp/$(basename "$deb")
    step "what apt would pull with recommends"
    in_root apt-get install -s "$name" | sed -n 's/^Inst \([^ ]*\) .*/\1/p' |
        sort >"$out/pulled-with-recommends.txt"
    echo "$(wc -l <"$out/pulled-with-recommends.txt") packages"

    # Without recommends: the package's Depends alone must bring everything the windows need.
    step "apt install --no-install-recommends $name"
    in_root apt install -y --no-install-recommends "$name" 2>&1 | tee "$out/apt-install.log" |
        grep -E '^(Need to get|After this operation|Setting up '"$package"')' || true
    in_root dpkg-query -W -f='${Package}\n' | sort >"$out/packages-after.txt"
    comm -13 "$out/packages-before.txt" "$out/packages-after.txt" >"$out/pulled.txt"
    echo "$(wc -l <"$out/pulled.txt") new packages"
    pulls_wrong=0
    if grep -E -e '-dev$' -e '^(gcc|g\+\+|cpp|clang|llvm|binutils)([-0-9.]|$)' "$out/pulled.txt"; then
        echo "FAIL: the package pulls development packages or a compiler" >&2
        pulls_wrong=1
    fi
    # Only the calculator computes with MPFR; the games link no number library.
    if [[ $package != krovolisk-calculator ]] && grep -E '^libmpfr[0-9]' "$out/pulled.txt"; then
        echo "FAIL: $package pulls the calculator's number library" >&2
        pulls_wrong=1
    fi
    echo "none of them a -dev package or a compiler, nor another program's library"
    in_root dpkg -L "$package" | grep -vx '/\.' | sort >"$out/package-files.txt"

    step "what Qt loads at run time, and the fonts"
    # The library scan sees none of these: the windows would open without icons, or in a fallback
    # font, if the package's Depends missed them.
    runtime_missing=0
    for wanted in 'platform plugin:*/qt6/plugins/platforms/libqxcb.so' \
        'SVG icon engine:*/qt6/plugins/iconengines/libqsvgicon.so' \
        'Liberation Sans:*/LiberationSans-Regular.ttf' \
        'Liberation Sans Narrow:*/LiberationSansNarrow-Regular.ttf' \
        'Liberation Mono:*/LiberationMono-Regular.ttf' \
        'DejaVu Sans:*/DejaVuSans.ttf'; do
        found=$(find "$root/usr/lib" "$root/usr/share/fonts" -path "${wanted#*:}" 2>/dev/null |
            head -n 1)
        if [[ -n $found ]]; then
            echo "${wanted%%:*}: ${found#"$root"}"
        else
            echo "${wanted%%:*}: MISSING" >&2
            runtime_missing=1
        fi
    done

    step "its program from its desktop entry, on the virtual display"
    failed=0
    while read -r entry <&3; do
        entry=$root$entry
        id=$(basename "$entry" .desktop)
        exec_line=$(sed -n 's/^Exec=//p' "$entry")
        # A login shell of an ordinary user: the PATH a desktop session has, /usr/games included.
        chroot --userspec=player:player "$root" env -i HOME=/home/player LANG=C.UTF-8 \
            DISPLAY="$DISPLAY" /bin/sh -l -c "exec $exec_line" >"$out/$id.log" 2>&1 &
        pid=$!
        window=
        for _ in $(seq 100); do
            window=$(mapped_windows | head -n 1)
            [[ -n $window ]] && break
            sleep 0.1
        done
        if [[ -z $window ]]; then
            echo "FAIL: $id (Exec=$exec_line) showed no window" >&2
            failed=1
            kill "$pid" 2>/dev/null || true
            wait "$pid" || true
            continue
        fi
        sleep 1 # let it paint
        title=$(xwininfo -id "$window" | sed -n 's/^xwininfo: Window id: [^ ]* "\(.*\)"$/\1/p')
        size=$(xwininfo -id "$window" | awk '/Width:/{w=$2} /Height:/{h=$2} END{print w "x" h}')
        # The icon follows the window's first frame.
        icon=no
        for _ in $(seq 100); do
            if xprop -id "$window" _NET_WM_ICON | grep -q '^_NET_WM_ICON(CARDINAL) = '; then
                icon=yes
                break
            fi
            sleep 0.1
        done
        xwd -silent -id "$window" | xwdtopnm 2>/dev/null >"$out/$id.ppm"
        colours=$(ppmhist -noheader "$out/$id.ppm" | wc -l)
        pnmtopng "$out/$id.ppm" >"$out/$id.png" 2>/dev/null
        rm "$out/$id.ppm"
        alive=no
        if kill -0 "$pid" 2>/dev/null; then alive=yes; fi
        echo "$id: Exec=$exec_line -> window \"$title\" $size, $colours colours, icon: $icon," \
            "still running: $alive, picture $out/$id.png"
        if [[ $alive != yes || $colours -lt 8 || $icon != yes ]]; then failed=1; fi
        kill "$pid" 2>/dev/null || true
        wait "$pid" || true
    done 3< <(grep '^/usr/share/applications/.*\.desktop$' "$out/package-files.txt")

    step "apt remove $package"
    in_root apt remove -y "$package" >"$out/apt-remove.log" 2>&1
    left=0
    while read -r path <&3; do
        if [[ -d $root$path && ! -L $root$path ]]; then
            # A folder may stay while another package owns it.
            if ! in_root dpkg -S "$path" >/dev/null 2>&1; then
                echo "left: $path/"
                left=1
            fi
        elif [[ -e $root$path || -L $root$path ]]; then
            echo "left: $path"
            left=1
        fi
    done 3<"$out/package-files.txt"
    echo "$(wc -l <"$out/package-files.txt") paths in the package; left after remove: $left"

    # apt knows the package no more once it is removed (it came from a file); dpkg still would if
    # anything of it were left for a purge.
    step "purge $package, then apt autoremove --purge"
    if in_root dpkg-query -W "$package" >/dev/null 2>&1; then
        in_root dpkg --purge "$package" | tee "$out/dpkg-purge.log"
    else
        echo "nothing to purge: dpkg no longer knows $package"
    fi
    # Without these, apt keeps what it pulled that also meets a Recommends or Suggests of the fresh
    # root's own packages (dbus for systemd, libfribidi0 for libnewt0.52; on Debian 13 libp11-kit0
    # for libsystemd-shared), which debootstrap leaves out.
    in_root apt autoremove --purge -y -o APT::AutoRemove::RecommendsImportant=false \
        -o APT::AutoRemove::SuggestsImportant=false \
        >"$out/apt-autoremove.log" 2>&1
    in_root dpkg-query -W -f='${Package}\n' | sort >"$out/packages-end.txt"
    if cmp -s "$out/packages-before.txt" "$out/packages-end.txt"; then
        echo "the same $(wc -l <"$out/packages-end.txt") packages as before the install"
    else
        echo "packages that differ from before the install:"
        diff "$out/packages-before.txt" "$out/packages-end.txt" || true
        left=1
    fi
    snapshot >"$out/files-end.txt"
    diff "$out/files-before.txt" "$out/files-end.txt" >"$out/files-diff.txt" || true
    # apt's and dpkg's own book-keeping may change; nothing else may.
    grep '^[<>]' "$out/files-diff.txt" | grep -v -E -e '^> \./var/lib/apt/extended_states$' \
        -e '^> \./var/lib/dpkg/[a-z]*-old$' -e '^> \./var/cache/debconf/tmp\.ci$' \
        >"$out/files-unexplained.txt" || true
    echo "paths changed: $(grep -c '^[<>]' "$out/files-diff.txt" || true)," \
        "besides apt's and dpkg's book-keeping: $(wc -l <"$out/files-unexplained.txt")"
    if [[ -s $out/files-unexplained.txt ]]; then
        cat "$out/files-unexplained.txt"
        left=1
    fi

    release_debian_root
    if ((failed || left || runtime_missing || pulls_wrong)); then
        echo "FAIL: $package" >&2
        return 1
    fi
    echo "OK: $package"
}

failures=0
for deb in "${debs[@]}"; do
    check_package "$deb" || failures=$((failures + 1))
done
if ((failures > 0)); then
    echo "FAIL: $failures of ${#debs[@]} packages" >&2
    exit 1
fi
echo "OK: ${#debs[@]} packages"
