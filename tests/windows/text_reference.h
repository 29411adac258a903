// SPDX-License-Identifier: MIT
// What a text call of assistive technology must answer, read off the text itself as AT-SPI
// defines the pieces, for the tests that ask the programs' texts in process and over the bus.
#pragma once

#include <QAccessible>
#include <QString>

#include <algorithm>
#include <ostream>
#include <vector>

namespace textref {

using Kind = QAccessible::TextBoundaryType;
enum class Query { At, Before, After };

struct Piece {
    QString text;
    int start;
    int end;
    bool operator==(const Piece&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Piece& piece) {
    return out << '"' << piece.text.toStdString() << "\" " << piece.start << ".." << piece.end;
}

// Whether a piece of the kind starts at `i`, as AT-SPI describes the kinds: every character;
// a word at its first character after white space; a sentence likewise, after a line break or
// a full stop, question or exclamation mark (and what closes it); a paragraph after a line
// break; a line where the window starts one.
inline bool StartsAt(const QString& text, int i, Kind kind, const std::vector<int>& lines) {
    if (i == 0)
        return true;
    const bool wordStart = !text[i].isSpace() && text[i - 1].isSpace();
    switch (kind) {
        case QAccessible::CharBoundary:
            return !(text[i].isLowSurrogate() && text[i - 1].isHighSurrogate());
        case QAccessible::WordBoundary:
            return wordStart;
        case QAccessible::SentenceBoundary: {
            if (!wordStart)
                return false;
            int k = i - 1;
            for (; k >= 0 && text[k].isSpace(); --k)
                if (text[k] == u'\n')
                    return true;
            while (k >= 0 && QStringView(u"\"')]}\u00BB\u201D\u2019").contains(text[k])) --k;
            return k >= 0 && QStringView(u".!?").contains(text[k]);
        }
        case QAccessible::ParagraphBoundary:
            return text[i - 1] == u'\n';
        case QAccessible::LineBoundary:
            return std::find(lines.begin(), lines.end(), i) != lines.end();
        case QAccessible::NoBoundary:
            return false;
    }
    return false;
}

// What a text call must answer, read off the text itself: the piece from the start at or before
// the offset to the next start (at the text's end the last piece, no character), the piece
// before it or after it; -1 is the end, -2 the caret; nothing (-1, -1) outside the text.
inline Piece Expected(const QString& text, int offset, int caret, Kind kind, Query query,
                      const std::vector<int>& lines) {
    const int n = int(text.size());
    if (offset == -2)
        offset = caret;
    else if (offset == -1)
        offset = n;
    if (offset < 0 || offset > n)
        return {"", -1, -1};
    if (n == 0)
        return {"", 0, 0};
    const auto startAtOrBefore = [&](int i) {
        while (!StartsAt(text, i, kind, lines)) --i;
        return i;
    };
    const auto nextStart = [&](int i) {
        for (++i; i < n && !StartsAt(text, i, kind, lines);) ++i;
        return i;
    };
    int start = n, end = n;
    if (kind != QAccessible::CharBoundary || offset < n) {
        start = startAtOrBefore(std::min(offset, n - 1));
        end = nextStart(start);
    }
    const auto piece = [&](int from, int to) {
        return Piece{text.mid(from, to - from), from, to};
    };
    switch (query) {
        case Query::At:
            return piece(start, end);
        case Query::Before:
            return start == 0 ? Piece{"", 0, 0} : piece(startAtOrBefore(start - 1), start);
        case Query::After:
            return end >= n ? Piece{"", n, n} : piece(end, nextStart(end));
    }
    return {};
}

}  // namespace textref
