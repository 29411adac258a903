#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A program's desktop entry and AppStream metainfo as a software centre and a menu read them:
# both validators pass without a single remark, pedantic hints included; every screenshot the
# metainfo names is a picture kept in the repository, of the size it states; the newest release
# is the project's version and day, and every release has notes; and the menu entry's name is
# the metainfo's, with a generic name of its own; the entry's command is the one the metainfo
# provides; and the icon is there as a PNG of each size desktops ask for.
#   bash tests/desktop_files_test.sh DESKTOP_ENTRY METAINFO SCREENSHOTS_DIR VERSION DATE ICONS_DIR
#                                    SIZE...
set -euo pipefail

entry=$1
metainfo=$2
screenshots=$3
version=$4
date=$5
icons=$6
shift 6
icon_sizes=("$@")
failed=0
fail() {
    echo "FAIL: $*" >&2
    failed=1
}

# desktop-file-validate says nothing about an entry without errors, warnings or hints.
if ! remarks=$(desktop-file-validate "$entry" 2>&1) || [[ -n $remarks ]]; then
    fail "desktop-file-validate $entry:"$'\n'"$remarks"
fi

# AppStream before 1.0 (Debian 12's 0.16) does not know <developer>, which 1.0 requires in
# place of the <developer_name> it deprecates: that one remark is expected there, and only there.
appstream_version=$(appstreamcli --version | sed -n 's/^AppStream version: *//p')
expected=
if [[ ${appstream_version%%.*} == 0 ]]; then
    expected='^I: [^ ]+: unknown-tag developer$'
fi
if ! report=$(appstreamcli validate --no-net --pedantic "$metainfo" 2>&1); then
    fail "appstreamcli validate --pedantic $metainfo:"$'\n'"$report"
else
    while IFS= read -r line; do
        if [[ $line =~ ^[EWIP]:\  ]] && ! [[ -n $expected && $line =~ $expected ]]; then
            fail "appstreamcli $appstream_version: $line"
        fi
    done <<<"$report"
fi

png_size() {
    local bytes
    read -r -a bytes < <(od -An -tu1 -j16 -N8 "$1")
    echo "$(((bytes[0] << 24) | (bytes[1] << 16) | (bytes[2] << 8) | bytes[3]))" \
        "$(((bytes[4] << 24) | (bytes[5] << 16) | (bytes[6] << 8) | bytes[7]))"
}
images=0
while IFS= read -r image; do
    images=$((images + 1))
    width=$(sed -n 's/.* width="\([0-9]*\)".*/\1/p' <<<"$image")
    height=$(sed -n 's/.* height="\([0-9]*\)".*/\1/p' <<<"$image")
    file=$screenshots/$(sed -n 's|.*/\([^/<]*\)</image>.*|\1|p' <<<"$image")
    if [[ ! -f $file ]] || [[ $(head -c 8 "$file" | od -An -tx1 | tr -d ' \n') != 89504e470d0a1a0a ]]
    then
        fail "no PNG $file for: $image"
    elif [[ $(png_size "$file") != "$width $height" ]]; then
        fail "$file is $(png_size "$file" | tr ' ' x), the metainfo says ${width}x$height"
    fi
done < <(grep -o '<image[^>]*>[^<]*</image>' "$metainfo")
if ((images == 0)); then
    fail "$metainfo shows no screenshot"
fi

releases=$(tr -d '\n' <"$metainfo" | grep -o '<release [^>]*>.*</releases>' || true)
newest=$(grep -o '<release [^>]*>' <<<"$releases" | head -n 1)
if [[ $newest != "<release version=\"$version\" date=\"$date\">" ]]; then
    fail "the newest release is $newest, not version $version of $date"
fi
while IFS= read -r release; do
    if [[ $release != *'<description>'*'<p>'* ]]; then
        fail "a release without notes: ${release%%>*}>"
    fi
done < <(sed 's|</release>|&\n|g' <<<"$releases" | grep '<release ')

name=$(sed -n 's|^ *<name>\(.*\)</name>$|\1|p' "$metainfo" | head -n 1)
entry_name=$(sed -n 's/^Name=//p' "$entry")
generic=$(sed -n 's/^GenericName=//p' "$entry")
if [[ $entry_name != "$name" ]]; then
    fail "the menu entry is named \"$entry_name\", the metainfo \"$name\""
fi
if [[ -z $generic || $generic == "$entry_name" ]]; then
    fail "the menu entry's generic name \"$generic\" does not stand beside its name \"$entry_name\""
fi

command=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
provided=$(sed -n 's|^ *<binary>\(.*\)</binary>$|\1|p' "$metainfo")
if [[ $command != "$provided" ]]; then
    fail "the menu entry runs \"$command\", the metainfo provides \"$provided\""
fi

id=$(basename "$entry" .desktop)
for size in "${icon_sizes[@]}"; do
    png=$icons/$size/$id.png
    if [[ ! -f $png ]] || [[ $(head -c 8 "$png" | od -An -tx1 | tr -d ' \n') != 89504e470d0a1a0a ]]
    then
        fail "no PNG icon $png (scripts/icons.sh draws it)"
    elif [[ $(png_size "$png") != "$size $size" ]]; then
        fail "$png is $(png_size "$png" | tr ' ' x), not ${size}x$size"
    fi
done

echo "$entry_name ($generic), command $command: $images screenshots, icons at" \
    "${icon_sizes[*]} pixels, newest release $version of $date, AppStream $appstream_version"
exit "$failed"
