// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// A table of a document: a row of column headings, then rows of cells. The first cell of each row
// names the row (a key, an opponent).
struct Table {
    std::vector<std::string> columns{};
    std::vector<std::vector<std::string>> rows{};
};

// A part of a document: a heading, a paragraph of plain text, or a table: of keys, each with what
// it does, or of counts (the records, the fleet's ships), whose numbers line up on the right.
struct Block {
    enum class Kind { Heading, Paragraph, KeyTable, CountTable };
    Kind kind = Kind::Paragraph;
    std::string text{};  // a heading's or a paragraph's
    Table table{};
};

inline Block Heading(std::string text) {
    return {.kind = Block::Kind::Heading, .text = std::move(text)};
}
inline Block Paragraph(std::string text) {
    return {.kind = Block::Kind::Paragraph, .text = std::move(text)};
}
inline Block KeyTable(Table table) {
    return {.kind = Block::Kind::KeyTable, .table = std::move(table)};
}
inline Block CountTable(Table table) {
    return {.kind = Block::Kind::CountTable, .table = std::move(table)};
}

using Blocks = std::vector<Block>;

// The blocks as plain text: each heading and paragraph a line, each table row a line of its cells
// apart by tabs, with a blank line after each block. For messages and tests.
std::string AsText(const Blocks& blocks);

// A text for the reader to read through and close: the help, the records. Its window shows the
// headings, paragraphs and tables as they are, is read by a screen reader by line, paragraph and
// table cell, finds text with Ctrl+F, and closes with Escape.
struct Document {
    std::string title{};
    Blocks blocks{};
    // A button beside Close ("&Reset") and what it does. It hands `show` the document's blocks
    // afterwards: at once, or once a question it asked has been answered.
    struct Button {
        using Show = std::function<void(const Blocks& blocks)>;
        std::string text{};
        std::function<void(Show show)> press{};
    };
    std::vector<Button> buttons{};
};

// Help → About: who the program is, shown with its icon (`icon`, its desktop id).
struct AboutBox {
    std::string title{};    // "About Krovolisk"
    std::string icon{};     // "org.krovolisk.krovolisk"
    std::string name{};     // "Krovolisk"
    std::string version{};  // "Version 1.0.0"
    std::string line{};     // what it is, in one line
    std::string copyright{};
    std::string licence{};
    std::string creditsHeading{};
    std::vector<std::string> credits{};
};

// A question with two answers, asked before something that cannot be taken back.
struct Question {
    std::string title{};
    std::string text{};
    std::string yes{};  // the button that agrees ("&Reset")
    std::string no{};   // the one that declines ("&Cancel"), as Escape does
    // Agreeing loses what the text names: asked with the desktop's warning icon.
    bool destructive = false;
};

// Where a program's documents and questions go: its window, or a recorder in tests. Each opens
// its window and returns at once, so that nothing waits inside a click or a menu command for a
// window to close; the window keeps the rest of the program from input while it is open.
class DialogSink {
  public:
    virtual ~DialogSink() = default;
    // Opens the document; the reader closes it.
    virtual void showDocument(const Document& document) = 0;
    // Opens the about box; the reader closes it.
    virtual void showAbout(const AboutBox& about) = 0;
    // Asks; `answered` runs once, when the question is answered, with whether the answer was
    // `yes` (Escape and closing the box decline).
    virtual void ask(const Question& question, std::function<void(bool yes)> answered) = 0;
};

}  // namespace platform
