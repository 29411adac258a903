# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# Sourced by the scripts that work in a fresh Debian root made with debootstrap (run as root):
#   make_debian_root SUITE ROOT LOG  debootstrap SUITE (bookworm, trixie) into ROOT, its output in
#                                    LOG, and mount the kernel's file systems that apt and the
#                                    builds need; a root left over from an earlier run goes first
#   copy_debian_root PRISTINE ROOT   a fresh copy of a root made (and released) before, mounted
#                                    as make_debian_root mounts its root
#   in_root COMMAND...               run COMMAND in the root as root, with a clean environment
#   release_debian_root              unmount what make_debian_root mounted (for `trap ... EXIT`)
# Nothing of this machine is bound into the root: /dev/pts is a new instance and /dev/shm its own
# tmpfs, so deleting the root can never reach the machine's files.

debian_root=

# The mount points, innermost first, in the order they are released.
debian_root_mounts() {
    printf '%s\n' "$1/dev/shm" "$1/dev/pts" "$1/proc"
}

release_debian_root() {
    [[ -n $debian_root ]] || return 0
    local point
    while read -r point; do
        if mountpoint -q "$point"; then umount "$point" || umount -l "$point"; fi
    done < <(debian_root_mounts "$debian_root")
}

mount_debian_root() {
    local root=$1
    mount -t proc proc "$root/proc"
    mkdir -p "$root/dev/pts" "$root/dev/shm"
    mount -t devpts -o newinstance,ptmxmode=0666,mode=0620 devpts "$root/dev/pts"
    mount -t tmpfs -o mode=1777 tmpfs "$root/dev/shm"
}

make_debian_root() {
    local suite=$1 root=$2 log=$3
    debian_root=$root
    release_debian_root
    rm -rf --one-file-system "$root"
    mkdir -p "$root"
    debootstrap "$suite" "$root" http://deb.debian.org/debian >"$log" 2>&1
    mount_debian_root "$root"
}

copy_debian_root() {
    local pristine=$1 root=$2
    debian_root=$root
    release_debian_root
    rm -rf --one-file-system "$root"
    cp -a --one-file-system "$pristine" "$root"
    mount_debian_root "$root"
}

in_root() {
    chroot "$debian_root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 \
        DEBIAN_FRONTEND=noninteractive "$@"
}
