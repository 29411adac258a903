#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian package of the three programs and checks it with lintian. The test suite
# runs during the build, with no display. Everything lands in build-package/: a copy of the
# tree that is built, the .deb with its debug symbols, the .changes and .buildinfo, and
# lintian.txt. Fails on any lintian error or warning that debian/ does not explain.
set -euo pipefail
cd "$(dirname "$0")/.."

# build-essential: dpkg-buildpackage requires it on top of Build-Depends.
bash scripts/install-deps.sh build-essential dpkg-dev debhelper lintian

version=$(dpkg-parsechangelog -SVersion)
arch=$(dpkg --print-architecture)
out=build-package
src=$out/krovolisk-$version
rm -rf "$out"
mkdir -p "$src"

# The tree as it stands (uncommitted changes too), without what git ignores: dpkg-buildpackage
# writes its results next to the tree it builds, so the copy keeps them out of the checkout.
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files -z --cached --others --exclude-standard |
        while IFS= read -r -d '' file; do
            if [[ -e $file ]]; then printf '%s\0' "$file"; fi
        done |
        tar -c --null --no-recursion -T - -f - | tar -x -C "$src" -f -
else
    tar -c --exclude='./build*' --exclude=./out -f - . | tar -x -C "$src" -f -
fi

(cd "$src" && dpkg-buildpackage -us -uc -b --jobs=auto)

changes=$out/krovolisk_${version}_${arch}.changes
# No --show-overrides: lintian 2.116 would then count overridden tags towards --fail-on.
lintian --info --display-info --fail-on error,warning "$changes" |
    tee "$out/lintian.txt"
echo "Built: $(ls "$out"/*.deb | tr '\n' ' ')"
