#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes the pseudo-language's catalogue from the template: every text about 40 % longer than
its English, its letters accented and brackets at both ends, with its named blanks ("{path}"),
its menu letters ("&Game": the letter after "&") and its line breaks kept as they are.

    [&Ĝâmé]  for "&Game"      [Šéĺéçţ šĥîpš ţö pĺâçé. ·······]  for "Select ships to place."

Run with it, a window shows at once a text that is not in the catalogue (no brackets) and one
that does not fit its room (the brackets cut off or wrapped away); tests/windows/fit_test.cpp
measures every caption of the described windows with it.
    python3 scripts/pseudo-po.py po/krovolisk.pot OUTPUT.po
"""

import re
import sys

# Accented letters of Latin-1 and Latin Extended-A, which the windows' fonts all have.
ACCENTED = dict(zip(
    "acdeghijklnorstuwyzACDEGHIJKLNORSTUWYZ",
    "âçďéĝĥîĵķĺñöŕšţüŵýžÅÇĎÉĜĤÎĴĶĹÑÖŔŠŢÜŴÝŽ"))
# The text grows by this much, counted in characters, brackets included.
GROWTH = 0.4
PAD = "\u00B7"  # a middle dot, in words of at most five
BLANK = re.compile(r"\{[A-Za-z_][A-Za-z0-9_]*\}")


def accent(text):
    """Accents every letter but those of named blanks and the letter a menu's "&" marks."""
    out = []
    i = 0
    while i < len(text):
        blank = BLANK.match(text, i)
        if blank:
            out.append(blank.group(0))
            i = blank.end()
        elif text.startswith("&&", i):
            out.append("&&")
            i += 2
        elif text[i] == "&" and i + 1 < len(text):
            out.append(text[i:i + 2])
            i += 2
        else:
            out.append(ACCENTED.get(text[i], text[i]))
            i += 1
    return "".join(out)


def padding(length):
    """About GROWTH of `length` more characters, in words of at most five dots."""
    extra = max(0, round(length * GROWTH) - 2)
    words = [PAD * min(5, extra - at) for at in range(0, extra, 5)]
    return (" " + " ".join(words)) if words else ""


def pseudo(text):
    if not text.strip():
        return text
    lines = text.split("\n")
    # Each line grows, so that a long text grows along its length and wraps as a longer one would.
    grown = [accent(line) + (padding(len(line)) if line.strip() else "") for line in lines]
    text = "\n".join(grown)
    # Brackets at both ends of what shows, inside the spaces and line breaks around it.
    start = len(text) - len(text.lstrip())
    end = len(text.rstrip())
    return text[:start] + "[" + text[start:end] + "]" + text[end:]


def unquote(line):
    body = line[line.index('"') + 1:line.rindex('"')]
    return re.sub(r'\\(.)', lambda m: {"n": "\n", "t": "\t"}.get(m.group(1), m.group(1)), body)


def quote(text):
    text = text.replace("\\", "\\\\").replace('"', '\\"').replace("\t", "\\t")
    return '"' + text.replace("\n", "\\n") + '"'


def entries(lines):
    """The template's entries: each a list of comment lines and a dict of its fields."""
    comments, fields, field = [], {}, None
    for line in lines + [""]:
        line = line.rstrip("\n")
        if not line.strip():
            if fields:
                yield comments, fields
            comments, fields, field = [], {}, None
        elif line.startswith("#"):
            comments.append(line)
        elif line.startswith('"'):
            fields[field] += unquote(line)
        else:
            field = line.split(" ", 1)[0]
            fields[field] = unquote(line)


def main(template, output):
    with open(template, encoding="utf-8") as f:
        lines = f.readlines()
    out = []
    for comments, fields in entries(lines):
        # Flags stay (a brace format is checked here too), but for "fuzzy".
        for comment in comments:
            if comment.startswith("#,"):
                flags = [f.strip() for f in comment[2:].split(",") if f.strip() != "fuzzy"]
                if flags:
                    out.append("#, " + ", ".join(flags))
            else:
                out.append(comment)
        if fields.get("msgid") == "":
            header = fields["msgstr"]
            header = re.sub(r"Language: [^\n]*", "Language: pseudo", header)
            header = re.sub(r"charset=[^\n]*", "charset=UTF-8", header)
            header = re.sub(r"Plural-Forms: [^\n]*\n", "", header)
            header += "Plural-Forms: nplurals=2; plural=(n != 1);\n"
            header = re.sub(r"PO-Revision-Date: [^\n]*", "PO-Revision-Date: 2026-01-01 00:00+0000",
                            header)
            header = re.sub(r"Last-Translator: [^\n]*", "Last-Translator: scripts/pseudo-po.py",
                            header)
            header = re.sub(r"Language-Team: [^\n]*", "Language-Team: none", header)
            out += ['msgid ""', "msgstr " + quote(header), ""]
            continue
        if "msgctxt" in fields:
            out.append("msgctxt " + quote(fields["msgctxt"]))
        out.append("msgid " + quote(fields["msgid"]))
        if "msgid_plural" in fields:
            out.append("msgid_plural " + quote(fields["msgid_plural"]))
            out.append("msgstr[0] " + quote(pseudo(fields["msgid"])))
            out.append("msgstr[1] " + quote(pseudo(fields["msgid_plural"])))
        else:
            out.append("msgstr " + quote(pseudo(fields["msgid"])))
        out.append("")
    with open(output, "w", encoding="utf-8") as f:
        f.write("\n".join(out))


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
