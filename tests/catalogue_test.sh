#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The catalogues as translators and the build take them: po/POTFILES lists every source that
# marks a text for the catalogue; the template po/krovolisk.pot has the texts scripts/update-pot.sh
# finds in them now; and every language of po/LINGUAS, and the pseudo-language, is
# complete (nothing fuzzy, nothing untranslated) with the blanks of the English (msgfmt --check).
#   bash tests/catalogue_test.sh SOURCE_DIR PSEUDO_PO
set -euo pipefail
cd "$1"
pseudo=$2
failed=0
fail() {
    echo "FAIL: $*" >&2
    failed=1
}

# The keywords of scripts/update-pot.sh; platform/model/translation.h defines them.
mapfile -t marking < <(find platform krovolisk zorbalune calculator -name '*.cpp' -o -name '*.h' |
    grep -v -e '/tests/' -e '/testing/' -e '^platform/model/translation\.h$' |
    xargs grep -lE '\b(N_|NP_|NC_|NPC_)\(|\b(Tr|FillIn|Notify|ShowMessage)\("' | sort)
mapfile -t listed < <(grep -v -e '^#' -e '^[[:space:]]*$' po/POTFILES | grep -E '\.(cpp|h)$' | sort)
for source in "${marking[@]}"; do
    [[ " ${listed[*]} " == *" $source "* ]] || fail "$source marks texts but po/POTFILES does not list it"
done

fresh=$(mktemp)
trap 'rm -f "$fresh"' EXIT
bash scripts/update-pot.sh "$fresh" >/dev/null 2>&1
# The same texts both ways (gettext's versions write the file a little differently).
if ! msgcmp --use-untranslated po/krovolisk.pot "$fresh" >/dev/null 2>&1 ||
    ! msgcmp --use-untranslated "$fresh" po/krovolisk.pot >/dev/null 2>&1; then
    fail "po/krovolisk.pot is not up to date: run bash scripts/update-pot.sh and commit it"
fi

mapfile -t languages < <(sed -e 's/#.*//' -e 's/[[:space:]]//g' po/LINGUAS | grep -v '^$' || true)
for po in "${languages[@]/#/po/}" "$pseudo"; do
    po=${po%.po}.po
    if ! report=$(msgfmt --check --statistics -o /dev/null "$po" 2>&1); then
        fail "msgfmt --check $po:"$'\n'"$report"
    elif [[ $report == *fuzzy* || $report == *untranslated* ]]; then
        fail "$po is not complete: $report"
    fi
done
exit $failed
