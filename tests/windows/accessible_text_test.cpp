// SPDX-License-Identifier: MIT
// Every text a screen reader can ask of the three programs (the calculator's display and the
// forms' hidden boxes, the lines of the tape, the documents' windows) answers every text call at
// every boundary and offset, at the text's end and beyond it too, with what AT-SPI defines the
// piece to be. Qt's own interface of a line edit never returned from a word or a sentence asked
// at the end of its text: the test's time limit is the watchdog.
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "platform/view/document_view.h"
#include "platform/view/program_window.h"
#include "tests/windows/text_reference.h"
#include "tests/windows/windows.h"

namespace windows {
namespace {

using textref::Expected;
using textref::Kind;
using textref::Piece;
using textref::Query;

constexpr Kind kKinds[] = {QAccessible::CharBoundary,     QAccessible::WordBoundary,
                           QAccessible::SentenceBoundary, QAccessible::ParagraphBoundary,
                           QAccessible::LineBoundary,     QAccessible::NoBoundary};
constexpr Query kQueries[] = {Query::At, Query::Before, Query::After};

// The texts the display is asked about, as a user can make it show them.
std::vector<QString> Texts() {
    return {"", "7", "125", "12.", "-1.5E+20", "ERROR", QString(1000, u'9')};
}

Piece Asked(QAccessibleTextInterface* text, int offset, Kind kind, Query query) {
    int start = -5, end = -5;
    QString said;
    switch (query) {
        case Query::At:
            said = text->textAtOffset(offset, kind, &start, &end);
            break;
        case Query::Before:
            said = text->textBeforeOffset(offset, kind, &start, &end);
            break;
        case Query::After:
            said = text->textAfterOffset(offset, kind, &start, &end);
            break;
    }
    return {said, start, end};
}

// Every boundary kind, at, before and after every offset worth asking, against the text.
void CheckEveryCall(QAccessibleInterface* iface, const std::vector<int>& lines,
                    const std::string& what) {
    ASSERT_NE(iface, nullptr) << what;
    QAccessibleTextInterface* text = iface->textInterface();
    ASSERT_NE(text, nullptr) << what;
    const int n = text->characterCount();
    const QString whole = text->text(0, n);
    ASSERT_EQ(whole.size(), n) << what;
    EXPECT_EQ(text->text(-5, n + 5), whole) << what;
    const int caret = text->cursorPosition();
    const int offsets[] = {INT_MIN, -3, -2, -1, 0, 1, n / 2, n - 1, n, n + 1, n + 100, INT_MAX};
    for (int offset : offsets)
        for (Kind kind : kKinds)
            for (Query query : kQueries)
                ASSERT_EQ(Asked(text, offset, kind, query),
                          Expected(whole, offset, caret, kind, query, lines))
                    << what << ": offset " << offset << ", boundary " << int(kind) << ", query "
                    << int(query) << ", text of " << n;
    // One run of attributes over the whole text: a screen reader speaks a text run by run, and
    // Orca 43 read "124" as "12" where each run was empty.
    for (int offset = 0; offset < n; offset += std::max(1, n / 7)) {
        int start = -5, end = -5;
        text->attributes(offset, &start, &end);
        EXPECT_TRUE(start <= offset && offset < end) << what << " at " << offset;
    }
    for (int offset : offsets) {
        (void)text->characterRect(offset);
        int start = 0, end = 0;
        text->attributes(offset, &start, &end);
    }
}

// Where each line a document's window shows starts: each wrapped line of a paragraph, each
// table cell whole.
std::vector<int> ShownLines(platform::DocumentView* edit) {
    std::vector<int> starts;
    for (QTextBlock block = edit->document()->firstBlock(); block.isValid(); block = block.next()) {
        const int lines = QTextCursor(block).currentTable() != nullptr
                              ? 1
                              : std::max(1, block.layout()->lineCount());
        for (int i = 0; i < lines; ++i)
            starts.push_back(block.position() + (block.layout()->lineCount() > 0
                                                     ? block.layout()->lineAt(i).textStart()
                                                     : 0));
    }
    return starts;
}

QAccessibleInterface* InterfaceOf(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

// Each text box of a form, the display and the hidden boxes alike, showing each text.
TEST(AccessibleText, EveryTextBoxAnswersEveryCallAtEveryOffset) {
    for (std::string_view program : kPrograms) {
        auto running = Start(program);
        running->window().show();
        for (platform::Control& control : running->form().controls()) {
            if (control.kind() != platform::Kind::TextBox)
                continue;
            auto* box = qobject_cast<QLineEdit*>(running->window().widget(control.name()));
            ASSERT_NE(box, nullptr) << control.name();
            for (const QString& text : Texts()) {
                control.setText(text.toStdString());
                running->window().sync();
                ASSERT_EQ(box->text(), text.left(box->maxLength()));
                box->end(false);
                CheckEveryCall(InterfaceOf(box), {0},
                               std::string(program) + " " + control.name() + " showing " +
                                   std::to_string(text.size()) + " characters");
                box->setCursorPosition(int(box->text().size()) / 2);
                CheckEveryCall(InterfaceOf(box), {0}, control.name() + " with the caret inside");
            }
        }
    }
}

// The pieces themselves, as a screen reader moving by word, sentence or line hears them.
TEST(AccessibleText, TheDisplaySaysTheWordAndTheLineAtItsEnd) {
    struct Row {
        const char* text;
        Kind kind;
        Query query;
        int offset;
        Piece piece;
    };
    const Row rows[] = {
        {"125", QAccessible::WordBoundary, Query::At, 3, {"125", 0, 3}},
        {"125", QAccessible::WordBoundary, Query::At, -1, {"125", 0, 3}},
        {"125", QAccessible::SentenceBoundary, Query::At, 3, {"125", 0, 3}},
        {"125", QAccessible::LineBoundary, Query::At, -2, {"125", 0, 3}},
        {"125", QAccessible::CharBoundary, Query::At, 3, {"", 3, 3}},
        {"125", QAccessible::CharBoundary, Query::Before, 3, {"5", 2, 3}},
        {"125", QAccessible::WordBoundary, Query::Before, 3, {"", 0, 0}},
        {"12.", QAccessible::WordBoundary, Query::After, 1, {"", 3, 3}},
        {"-1.5E+20", QAccessible::WordBoundary, Query::At, 4, {"-1.5E+20", 0, 8}},
        {"-1.5E+20", QAccessible::SentenceBoundary, Query::At, 8, {"-1.5E+20", 0, 8}},
        {"7", QAccessible::CharBoundary, Query::At, 2, {"", -1, -1}},
        {"", QAccessible::WordBoundary, Query::At, 0, {"", 0, 0}},
        {"", QAccessible::WordBoundary, Query::At, -1, {"", 0, 0}},
    };
    auto running = Start("calculator");
    platform::Control& display = running->form()(calculator::control::Calc);
    QAccessibleInterface* iface = InterfaceOf(running->window().widget(calculator::control::Calc));
    ASSERT_NE(iface, nullptr);
    for (const Row& row : rows) {
        display.setText(row.text);
        running->window().sync();
        static_cast<QLineEdit*>(running->window().widget(calculator::control::Calc))->end(false);
        EXPECT_EQ(Asked(iface->textInterface(), row.offset, row.kind, row.query), row.piece)
            << row.text << " at " << row.offset;
    }
}

// The tape's lines, each a list item whose text is the line.
TEST(AccessibleText, EveryLineOfTheTapeAnswersEveryCallAtEveryOffset) {
    auto running = Start("calculator", render::Frame::WithMenus);
    QWidget& window = running->shown();
    window.show();
    PlaySteps(*running, "menu:View/Tape");
    auto* tape = window.findChild<QAbstractScrollArea*>("Tape");
    ASSERT_NE(tape, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return tape->isVisible(); }));
    PlaySteps(*running, "Calc=12.5 Multiply Three Calculate Zero Invert Restart");
    PlaySteps(*running, "Calc=" + std::string(999, '9') + " Add One Calculate");
    QAccessibleInterface* list = InterfaceOf(tape);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->childCount(), 3);
    for (int row = 0; row < list->childCount(); ++row)
        CheckEveryCall(list->child(row), {0}, "tape line " + std::to_string(row));
    EXPECT_EQ(list->child(0)->textInterface()->text(0, -1).size(), 0)
        << "an end before the start asks for nothing";
}

// A document's window, showing the programs' own documents and each text, its lines those the
// window shows.
TEST(AccessibleText, EveryDocumentAnswersEveryCallAtEveryOffset) {
    const auto check = [](const std::string& what) {
        QWidget* open = QApplication::activeModalWidget();
        ASSERT_NE(open, nullptr) << what;
        auto* edit = dynamic_cast<platform::DocumentView*>(open->findChild<QTextBrowser*>());
        ASSERT_NE(edit, nullptr);
        QApplication::processEvents();  // laid out in its lines
        CheckEveryCall(InterfaceOf(edit), ShownLines(edit), what);
        edit->moveCursor(QTextCursor::End);
        CheckEveryCall(InterfaceOf(edit), ShownLines(edit), what + ", the caret at the end");
        QTest::keyClick(edit, Qt::Key_Escape);
        ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() == nullptr; }));
    };
    for (std::string_view program : kPrograms) {
        auto running = Start(program, render::Frame::WithMenus);
        platform::ProgramWindow& window = *running->programWindow();
        running->form().setDialogSink(&window);
        window.show();
        for (const char* item :
             {"menu:Help/About",
              program == "calculator" ? "menu:Help/Keys" : "menu:Help/Keys_and_rules"}) {
            PlaySteps(*running, item);
            check(std::string(program) + " " + item);
        }
        if (program != "calculator") {
            PlaySteps(*running, "menu:Game/Records\u2026");
            check(std::string(program) + " records");
        }
        for (QString text : Texts()) {
            window.showDocument(
                {.title = "Text", .blocks = {platform::Paragraph(text.toStdString())}});
            check("a document of " + std::to_string(text.size()) + " characters");
        }
        window.showDocument({.title = "Text",
                             .blocks = {platform::Paragraph("Go on. Then stop!"),
                                        platform::Paragraph("\"Why?\" she asked.")}});
        check("sentences and paragraphs");
    }
}

}  // namespace
}  // namespace windows
