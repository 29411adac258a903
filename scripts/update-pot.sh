#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Makes the catalogue template, po/krovolisk.pot, from the sources that po/POTFILES lists: every
# text marked with the catalogue's keywords (platform/model/translation.h), with the comments that
# begin "TRANSLATORS:" written just before it, and the texts of the desktop entries and the
# AppStream metainfo. Texts with named blanks ("{path}") are flagged as Python brace formats, so
# that msgfmt --check holds a translation to the same blanks. Run it after changing a text, and
# commit the template with the change; the test suite checks that it is up to date
# (tests/catalogue_test.sh).
#   bash scripts/update-pot.sh [OUTPUT]        (po/krovolisk.pot by default)
set -euo pipefail
cd "$(dirname "$0")/.."
output=${1:-po/krovolisk.pot}
version=$(sed -n 's/^project(krovolisk VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)

mapfile -t sources < <(grep -v -e '^#' -e '^[[:space:]]*$' po/POTFILES)
code=() other=()
for source in "${sources[@]}"; do
    case $source in
        *.cpp | *.h) code+=("$source") ;;
        *) other+=("$source") ;;
    esac
done

draft=$(mktemp)
trap 'rm -f "$draft"' EXIT
# Locations name the file alone: a line moved does not change the template.
common=(--from-code=UTF-8 --add-location=file --package-name=krovolisk
        --package-version="$version" --copyright-holder="The Krovolisk developers"
        --msgid-bugs-address="https://krovolisk.example.org/issues" --no-wrap)
xgettext "${common[@]}" --language=C++ --add-comments=TRANSLATORS: \
    --keyword= --keyword=N_ --keyword=NC_:1c,2 --keyword=NP_:1,2 --keyword=NPC_:1c,2,3 \
    --keyword=Tr:1,1t --keyword=Tr:1c,2,2t --keyword=FillIn:1 --keyword=Notify:1 --keyword=Notify:2 \
    --keyword=ShowMessage:1 \
    -o "$draft" "${code[@]}"
sed -i 's/charset=CHARSET/charset=UTF-8/' "$draft"
# The desktop entries and the metainfo (by their own rules, the metainfo by gettext's ITS rules).
xgettext "${common[@]}" --join-existing -o "$draft" "${other[@]}"

# A text with a blank such as "{count}" is a Python brace format: msgfmt --check then requires
# a translation's blanks to be the English's.
awk '
    function flush() {
        if (entry != "") {
            if (braces && entry !~ /\n#, [^\n]*python-brace-format/) {
                if (entry ~ /\n#, /)
                    sub(/\n#, /, "\n#, python-brace-format, ", entry)
                else
                    sub(/\n(msgctxt|msgid) /, "\n#, python-brace-format&", entry)
            }
            printf "%s\n", substr(entry, 2)
        }
        entry = ""
        braces = 0
    }
    /^$/ { flush(); print ""; next }
    { entry = entry "\n" $0 }
    /^(msgid|msgid_plural|msgctxt)? *"/ && /\{[A-Za-z_][A-Za-z0-9_]*\}/ && !/^msgstr/ { braces = 1 }
    END { flush() }
' "$draft" |
    sed -e '1s/.*/# The texts of Krovolisk, Zorbalune and Krovolisk Calculator./' \
        -e '2s/YEAR/2026/' -e '/^# FIRST AUTHOR/d' >"$output"
echo "$output: $(grep -c '^msgid ' "$output") entries, the header among them"
