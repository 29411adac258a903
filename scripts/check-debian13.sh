#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds and tests the repository's current commit on a fresh Debian 13 (trixie), as a new user
# of the README would: debootstrap a root, a clean clone of HEAD in it, then, as root in the
# root, the README's test command (scripts/test.sh, which ends with the package build and
# lintian) and its run command (scripts/run.sh, without a display and on a virtual one). Then
# scripts/package-check.sh tries the package built there on another fresh Debian 13 root. Each
# step is timed; the summary ends the output and is kept in summary.txt. Run as root; it takes a
# while (three builds of everything), so in the background:
#   nohup bash scripts/check-debian13.sh [FOLDER] >check-debian13.log 2>&1 &
# FOLDER holds the root and the logs: build-debian13/ by default (git ignores it).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh debootstrap
source scripts/debian-root.sh

out=$(realpath -m "${1:-build-debian13}")
root=$out/root
commit=$(git rev-parse HEAD)
trap release_debian_root EXIT
debian_root=$root
release_debian_root # a run that was interrupted may have left the root mounted
rm -rf --one-file-system "$out"
mkdir -p "$out"

summary=()
failed=0
# Runs a named step, its output in $out/NAME.log, and notes its time and whether it passed.
timed() {
    local name=$1 start status=0
    shift
    printf '\n== %s\n' "$name"
    start=$(date +%s)
    "$@" >"$out/$name.log" 2>&1 || status=$?
    local line
    line=$(printf '%-16s %5d s  %s' "$name" $(($(date +%s) - start)) \
        "$( ((status == 0)) && echo passed || echo "FAILED (status $status, $out/$name.log)")")
    echo "$line"
    summary+=("$line")
    if ((status != 0)); then failed=1; fi
    return "$status"
}

in_clone() {
    in_root bash -c "cd /root/krovolisk || exit
$*"
}

timed debootstrap make_debian_root trixie "$root" "$out/debootstrap-detail.log"
echo "Debian $(cat "$root/etc/debian_version")"

# Only what the commit holds: nothing ignored, untracked or uncommitted comes along.
git clone -q --no-checkout "$(git rev-parse --path-format=absolute --git-common-dir)" \
    "$root/root/krovolisk"
git -C "$root/root/krovolisk" checkout -q --detach "$commit"
echo "clone of $commit"

timed test.sh in_clone bash scripts/test.sh || true

# The README's run command: without a display the program says so in one line and ends with
# status 1; on a display of its own (Xvfb picks a free one) its window is up and stays.
run_command() {
    local output status=0
    output=$(in_clone bash scripts/run.sh calculator 2>&1) || status=$?
    echo "$output"
    if ((status != 1)) ||
        [[ $(tail -n 1 <<<"$output") != "krovolisk-calculator: cannot open a display;"* ]]
    then
        echo "without a display: status $status, not 1 after the one-line message"
        return 1
    fi
    # shellcheck disable=SC2016 # expanded in the root
    in_clone 'Xvfb -displayfd 3 -nolisten tcp -noreset 3>/tmp/display & xvfb=$!
        while [ ! -s /tmp/display ]; do sleep 0.1; done
        DISPLAY=:$(cat /tmp/display) bash scripts/run.sh krovolisk & program=$!
        sleep 10
        kill -0 $program && echo "krovolisk is up on display :$(cat /tmp/display)"
        status=$?
        kill $program $xvfb
        wait
        exit $status'
}
timed run.sh run_command || true

mapfile -t debs < <(find "$root/root/krovolisk/build-package" -maxdepth 1 -name '*.deb' \
    ! -name '*-dbgsym_*' 2>/dev/null | sort)
if ((${#debs[@]} > 0)); then
    cp "${debs[@]}" "$root/root/krovolisk/build-package/lintian.txt" "$out/"
    copied=()
    for deb in "${debs[@]}"; do copied+=("$out/$(basename "$deb")"); done
    timed package-check bash scripts/package-check.sh --suite trixie "${copied[@]}" || true
fi

# What the logs say about the tests and lintian, for the summary.
{
    echo
    echo "Debian 13 check of $commit ($(cat "$root/etc/debian_version"))"
    printf '%s\n' "${summary[@]}"
    for log in test.sh run.sh; do
        [[ -f $out/$log.log ]] || continue
        grep -E 'tests passed, [0-9]+ tests failed out of' "$out/$log.log" | sed "s/^/$log: /" ||
            true
        grep -E -A200 '^The following tests FAILED:' "$out/$log.log" | grep -E '^\s+[0-9]+ - ' |
            sed "s/^/$log: FAILED /" || true
        grep -E '^CMake (Warning|Error)( \(dev\))? at ' "$out/$log.log" | sort | uniq -c | sed "s/^/$log: /" ||
            true
    done
    if [[ -f $out/lintian.txt ]]; then
        echo "lintian: $(grep -cE '^[EW]: ' "$out/lintian.txt" || true) errors and warnings" \
            "($out/lintian.txt)"
        grep -E '^[EW]: ' "$out/lintian.txt" || true
    fi
} | tee "$out/summary.txt"

if ((failed)); then
    echo "FAIL" >&2
    exit 1
fi
echo "OK"
