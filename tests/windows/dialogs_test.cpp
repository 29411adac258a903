// SPDX-License-Identifier: MIT
// The windows that open over the programs' windows (the help, About, the records and the question
// before a reset) under a light, a dark and a high-contrast palette, opened under it and switched
// to while open: their text reads, their tables' lines stand out, nothing is cut off, and
// assistive technology reads them by heading, paragraph and table cell. Each is drawn to a PNG in
// KROVOLISK_SCREENSHOTS (the build folder's dialogs/ without it) to be looked at.
#include <QAccessible>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextFrame>
#include <QTextTable>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/view/document_view.h"
#include "platform/view/program_window.h"
#include "platform/view/qt_look.h"
#include "tests/windows/windows.h"

namespace windows {
namespace {

using platform::Contrast;
using platform::DocumentView;

struct Desktop {
    const char* name;
    QPalette palette;
};

std::vector<Desktop> Desktops() {
    static const QPalette light = QApplication::palette();
    return {{"light", light},
            {"dark", render::DarkPalette()},
            {"contrast", render::HighContrastPalette()}};
}

// A window that opens over a program's window, by the steps that open it.
struct Opened {
    std::string program;
    std::string name;  // for the picture's file
    std::string steps;
    bool question = false;  // Records, then Reset: the question over the records
    bool scrolls = false;   // longer than its window (the help); else shown whole
};

std::vector<Opened> Windows() {
    return {
        {"krovolisk", "help", "menu:Help/Keys_and_rules", false, true},
        {"krovolisk", "about", "menu:Help/About"},
        {"krovolisk", "records", "menu:Game/Records\u2026"},
        {"krovolisk", "reset", "menu:Game/Records\u2026", true},
        {"zorbalune", "help", "menu:Help/Keys_and_rules", false, true},
        {"zorbalune", "about", "menu:Help/About"},
        {"zorbalune", "records", "menu:Game/Records\u2026"},
        {"zorbalune", "reset", "menu:Game/Records\u2026", true},
        {"calculator", "help", "menu:Help/Keys", false, true},
        {"calculator", "about", "menu:Help/About"},
    };
}

// Where the pictures go.
QString PictureFolder() {
    QString folder = qEnvironmentVariable("KROVOLISK_SCREENSHOTS");
    if (folder.isEmpty())
        folder = QDir::current().filePath("dialogs");
    QDir().mkpath(folder);
    return folder;
}

QString PictureName(const Opened& opened, const Desktop& desktop) {
    const int dpi = int(std::lround(96 * qApp->devicePixelRatio()));
    return QString::fromStdString(opened.program + "-" + opened.name + "-" + desktop.name + "-") +
           QString::number(dpi) + "dpi.png";
}

// A program in its window with records to show: one game of each kind that the records count.
std::unique_ptr<AnyRunning> StartWithRecords(const std::string& program) {
    auto running = render::Start(program, render::Frame::WithMenus);
    platform::ProgramWindow& window = *running->programWindow();
    running->form().setDialogSink(&window);
    if (program == "krovolisk")
        running->keptValues()->kept = {
            {"computer/games", "3"}, {"computer/fewest", "34"}, {"computer/shots", "125"}};
    if (program == "zorbalune")
        PlaySteps(*running, "Thebutton Aone Bone Atwo Btwo Athree");  // X wins
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    return running;
}

QWidget* OpenOver(AnyRunning& running, const Opened& opened) {
    PlaySteps(running, opened.steps);
    QWidget* open = QApplication::activeModalWidget();
    if (open == nullptr || !opened.question)
        return open;
    for (QPushButton* button : open->findChildren<QPushButton*>())
        if (button->text() == "&Reset")
            button->click();
    QWidget* question = QApplication::activeModalWidget();
    return question != open ? question : nullptr;
}

void CloseAll() {
    while (QWidget* open = QApplication::activeModalWidget()) {
        open->close();
        QApplication::processEvents();
    }
}

// Every piece of a document's text against what it is drawn on, and its tables' lines.
void LooksRight(DocumentView* view, const QPalette& palette) {
    const bool onWindow = !view->viewport()->autoFillBackground();
    const QColor paper = palette.color(onWindow ? QPalette::Window : QPalette::Base);
    const QColor shown =
        view->viewport()->palette().color(onWindow ? QPalette::Window : QPalette::Base);
    EXPECT_EQ(shown, paper) << "drawn on the desktop's colour";
    int pieces = 0;
    for (QTextBlock block = view->document()->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {  // each piece of the block's text
            const QColor ink = it.fragment().charFormat().foreground().color();
            EXPECT_GE(Contrast(ink, paper), platform::kTextContrast)
                << it.fragment().text().toStdString();
            ++pieces;
        }
    EXPECT_GT(pieces, 0);
    for (QTextFrame* frame : view->document()->rootFrame()->childFrames()) {
        if (auto* table = qobject_cast<QTextTable*>(frame)) {
            EXPECT_GE(Contrast(table->format().borderBrush().color(), paper),
                      platform::kLineContrast);
        }
    }
}

// Nothing cut off: every button's and label's text fits it, the document is as wide as its
// window, and shown whole unless it is the help, which scrolls.
void NothingCutOff(QWidget* window, const Opened& opened) {
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        if (button->isVisible()) {
            EXPECT_GE(button->width(), button->sizeHint().width()) << button->text().toStdString();
        }
    }
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (label->isVisible() && !label->wordWrap() && !label->text().isEmpty()) {
            EXPECT_GE(label->width(), label->minimumSizeHint().width())
                << label->text().toStdString();
        }
    }
    if (auto* view = dynamic_cast<DocumentView*>(window->findChild<QTextBrowser*>())) {
        EXPECT_EQ(view->horizontalScrollBar()->maximum(), 0) << "no line wider than the window";
        if (!opened.scrolls) {
            EXPECT_EQ(view->verticalScrollBar()->maximum(), 0) << "shown whole";
        }
    }
    const QRect screen = window->screen()->availableGeometry();
    EXPECT_LE(window->frameGeometry().width(), screen.width());
    EXPECT_LE(window->frameGeometry().height(), screen.height());
}

// Each window under each palette: opened under it, and opened under the one before and switched
// to it while open, as a desktop turned from light to dark is.
TEST(Dialogs, EveryWindowReadsUnderEveryPaletteAndNothingIsCutOff) {
    const std::vector<Desktop> desktops = Desktops();
    int looked = 0;
    for (size_t d = 0; d < desktops.size(); ++d)
        for (const bool switched : {false, true})
            for (const Opened& opened : Windows()) {
                SCOPED_TRACE(opened.program + " " + opened.name + ", " + desktops[d].name +
                             (switched ? ", switched to while open" : ""));
                QApplication::setPalette(
                    desktops[switched ? (d + desktops.size() - 1) % desktops.size() : d].palette);
                auto running = StartWithRecords(opened.program);
                QWidget* window = OpenOver(*running, opened);
                ASSERT_NE(window, nullptr);
                QApplication::setPalette(desktops[d].palette);
                QApplication::processEvents();
                if (auto* view = dynamic_cast<DocumentView*>(window->findChild<QTextBrowser*>())) {
                    LooksRight(view, desktops[d].palette);
                } else {
                    ASSERT_TRUE(opened.question);
                    EXPECT_EQ(static_cast<QMessageBox*>(window)->icon(), QMessageBox::Warning);
                }
                NothingCutOff(window, opened);
                const QImage picture = platform::Picture(*window);
                EXPECT_FALSE(picture.isNull());
                if (!switched) {
                    const QString file =
                        QDir(PictureFolder()).filePath(PictureName(opened, desktops[d]));
                    EXPECT_TRUE(picture.save(file)) << file.toStdString();
                    // The help again, scrolled to its first table of keys.
                    if (auto* view =
                            dynamic_cast<DocumentView*>(window->findChild<QTextBrowser*>());
                        opened.scrolls) {
                        for (size_t b = 0; b < view->blocks().size(); ++b)
                            if (const QTextTable* table = view->placed(b).table) {
                                const QRect at = view->tableRect(table);
                                view->verticalScrollBar()->setValue(
                                    view->viewport()->mapFromGlobal(at.topLeft()).y() - 8);
                                break;
                            }
                        const QString keys = QString(file).replace(".png", "-keys.png");
                        EXPECT_TRUE(platform::Picture(*window).save(keys));
                    }
                }
                CloseAll();
                ++looked;
            }
    QApplication::setPalette(desktops.front().palette);
    EXPECT_EQ(looked, 60);
}

std::vector<std::string> Roles(QAccessibleInterface* document) {
    std::vector<std::string> roles;
    for (int i = 0; i < document->childCount(); ++i) {
        switch (document->child(i)->role()) {
            case QAccessible::Heading:
                roles.push_back("h:" + document->child(i)->text(QAccessible::Name).toStdString());
                break;
            case QAccessible::Paragraph:
                roles.push_back("p");
                break;
            case QAccessible::Table:
                roles.push_back("table");
                break;
            default:
                roles.push_back("?");
        }
    }
    return roles;
}

// The help, About and the records as assistive technology reads them: headings, paragraphs and
// tables whose every cell is read under its column's heading.
TEST(Dialogs, EachWindowIsReadByHeadingParagraphAndTableCell) {
    const std::map<std::string, std::vector<std::string>> expected = {
        {"krovolisk help",
         {"h:How to play", "p", "p", "p", "p", "h:The fleet", "table", "p", "h:Keys", "table",
          "h:With a screen reader", "p", "p", "table"}},
        {"zorbalune help",
         {"h:How to play", "p", "p", "p", "h:Against the computer", "p", "h:The records", "p",
          "h:Keys", "table", "h:With a screen reader", "p", "p", "table"}},
        {"calculator help",
         {"h:How it computes", "p", "p", "p", "p", "h:The keys", "p", "table",
          "h:Typing and pasting", "p", "h:The tape", "p", "table", "p", "h:The menus' keys",
          "table", "h:With a screen reader", "p", "table"}},
        {"krovolisk about", {"h:Krovolisk", "p", "p", "p", "p", "h:Credits", "p", "p", "p"}},
        {"zorbalune about", {"h:Zorbalune", "p", "p", "p", "p", "h:Credits", "p", "p"}},
        {"calculator about",
         {"h:Krovolisk Calculator", "p", "p", "p", "p", "h:Credits", "p", "p", "p"}},
        {"krovolisk records", {"table", "p"}},
        {"zorbalune records", {"table", "p"}},
    };
    for (const Opened& opened : Windows()) {
        if (opened.question)
            continue;
        const std::string what = opened.program + " " + opened.name;
        SCOPED_TRACE(what);
        auto running = StartWithRecords(opened.program);
        QWidget* window = OpenOver(*running, opened);
        ASSERT_NE(window, nullptr);
        auto* view = dynamic_cast<DocumentView*>(window->findChild<QTextBrowser*>());
        ASSERT_NE(view, nullptr);
        QAccessibleInterface* document = QAccessible::queryAccessibleInterface(view);
        ASSERT_NE(document, nullptr);
        EXPECT_EQ(document->role(), QAccessible::Document);
        EXPECT_EQ(Roles(document), expected.at(what));
        // Every cell of every table, under its column's heading, with its place.
        for (int i = 0; i < document->childCount(); ++i) {
            QAccessibleTableInterface* table = document->child(i)->tableInterface();
            if (table == nullptr)
                continue;
            ASSERT_GT(table->rowCount(), 0);
            for (int row = 0; row < table->rowCount(); ++row)
                for (int column = 0; column < table->columnCount(); ++column) {
                    QAccessibleInterface* cell = table->cellAt(row, column);
                    ASSERT_NE(cell, nullptr);
                    QAccessibleTableCellInterface* place = cell->tableCellInterface();
                    ASSERT_NE(place, nullptr);
                    EXPECT_EQ(place->rowIndex(), row);
                    EXPECT_EQ(place->columnIndex(), column);
                    ASSERT_EQ(place->columnHeaderCells().size(), 1);
                    EXPECT_EQ(place->columnHeaderCells()[0]->text(QAccessible::Name),
                              table->columnDescription(column));
                    EXPECT_FALSE(cell->rect().isEmpty());
                }
        }
        if (opened.name == "about") {
            // The program's own icon beside its name.
            bool icon = false;
            for (QLabel* label : window->findChildren<QLabel*>())
                icon |= !label->pixmap().isNull() &&
                        label->pixmap().toImage() ==
                            platform::ProgramIcon(running->form().icon())
                                .pixmap(label->pixmap().deviceIndependentSize().toSize())
                                .toImage();
            EXPECT_TRUE(icon);
        }
        if (opened.name == "records") {
            QAccessibleTableInterface* table = document->child(0)->tableInterface();
            ASSERT_NE(table, nullptr);
            const QString first = table->cellAt(0, 0)->text(QAccessible::Name);
            EXPECT_EQ(first, opened.program == "krovolisk" ? "The computer"
                                                           : "Against the stupid computer");
            if (opened.program == "krovolisk") {
                EXPECT_EQ(table->cellAt(0, 3)->text(QAccessible::Name), "41.7");
            } else {
                EXPECT_EQ(table->cellAt(3, 1)->text(QAccessible::Name), "1") << "X won";
            }
        }
        CloseAll();
    }
}

}  // namespace
}  // namespace windows
