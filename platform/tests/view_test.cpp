// SPDX-License-Identifier: MIT
#include "platform/view/accessibility.h"
#include "platform/view/form_window.h"
#include "platform/view/picture.h"
#include "platform/view/qt_look.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <ostream>
#include <set>

namespace platform {
namespace {

// Builds the form that every ViewTest and Keypad uses. It has three framed cells named "Cell" with
// indexes 0–2 on the board "row", whose foreground and background colours are both ActiveBorder.
// Beside them sit a clickable Note, two buttons with keys, an option button, a check box, a
// right-aligned text box, a hidden line, and a "Far" label at the corner. Positions and sizes are
// in twips, which the window turns into pixels with toPixels.
FormTable TestForm() {
    FormTable table;
    table.caption = "View test";
    table.messageTitle = "viewer";
    table.width = 4500;
    table.height = 3000;
    table.font = {"Arial", 9.75};
    // Cell i sits at left 240 + 240·i (240, 480 and 720) and is named A1, A2 or A3 from i + 1. The
    // Note added next starts at 240 + 720 + 120 = 1080, to the right of the last cell's edge at
    // 975, and belongs to no board.
    for (int i = 0; i < 3; ++i) {
        table.controls.push_back({.kind = Kind::Label,
                                  .name = "Cell",
                                  .index = i,
                                  .left = 240 + 240 * i,
                                  .top = 240,
                                  .width = 255,
                                  .height = 255,
                                  .foreColor = colors::ActiveBorder,
                                  .backColor = colors::ActiveBorder,
                                  .framed = true,
                                  .align = Align::Center,
                                  .accessibleName = "A" + std::to_string(i + 1),
                                  .board = "row"});
    }
    // A label that answers clicks beside the board, as a fleet picture does.
    table.controls.push_back({.kind = Kind::Label,
                              .name = "Note",
                              .left = 240 + 240 * 3 + 120,
                              .top = 240,
                              .width = 600,
                              .height = 255,
                              .caption = "note"});
    // Go answers two keys, Enter and g. Its toolTip text and the describe hook below both give
    // "Makes it go".
    table.controls.push_back({.kind = Kind::CommandButton,
                              .name = "Go",
                              .left = 240,
                              .top = 720,
                              .width = 975,
                              .height = 375,
                              .caption = "Go!",
                              .toolTip = "Makes it go",
                              .keys = {"Enter", "g"}});
    // Stop answers Escape. The keyboard tests expect an Escape typed in the text box to press it.
    table.controls.push_back({.kind = Kind::CommandButton,
                              .name = "Stop",
                              .left = 1440,
                              .top = 720,
                              .width = 975,
                              .height = 375,
                              .caption = "Stop",
                              .keys = {"Escape"}});
    // Neither the option button nor the check box has a caption. After a click the tests read
    // value() from the model: 1 once chosen or checked, and 0 once the box is unchecked.
    table.controls.push_back({.kind = Kind::OptionButton,
                              .name = "Opt",
                              .left = 240,
                              .top = 1200,
                              .width = 255,
                              .height = 255});
    table.controls.push_back({.kind = Kind::CheckBox,
                              .name = "Box",
                              .left = 720,
                              .top = 1200,
                              .width = 255,
                              .height = 255});
    // The caption "0" is the text box's starting text. Typing ".5678" after it gives "0.5678", and
    // the keypad's appended 7 gives "07".
    table.controls.push_back({.kind = Kind::TextBox,
                              .name = "Entry",
                              .left = 240,
                              .top = 1680,
                              .width = 2535,
                              .height = 375,
                              .caption = "0",
                              .framed = true,
                              .align = Align::Right});
    // The horizontal line from (120,120) to (1200,120) starts hidden. ModelChangesShowAfterSync
    // makes it visible through the model.
    table.controls.push_back({.kind = Kind::Line,
                              .name = "Stroke",
                              .x1 = 120,
                              .y1 = 120,
                              .x2 = 1200,
                              .y2 = 120,
                              .visible = false,
                              .borderColor = colors::White,
                              .borderWidth = 5});
    // Far ends at 4400 + 600 = 5000 twips across and 2900 + 255 = 3155 down. Both are past the
    // form's 4500 × 3000, so ClientAreaShowsEveryControlWhole checks that the window grows to show
    // it whole.
    table.controls.push_back({.kind = Kind::Label,
                              .name = "Far",
                              .left = 4400,
                              .top = 2900,
                              .width = 600,
                              .height = 255,
                              .caption = "edge"});
    // The reading hook only speaks for cells: "empty" while the caption is empty, otherwise
    // "taken". The tests expect it after the cell's accessible name, as in "A3 taken".
    table.reading = [](const Control& c) {
        return c.name() == "Cell" ? (c.caption().empty() ? "empty" : "taken") : "";
    };
    // Only Go gets a description. The tests expect a cell's accessible Description to be empty.
    table.describe = [](const Control& c) {
        return c.name() == "Go" ? "Makes it go" : "";
    };
    return table;
}

// Fixture that wires click handlers into the model before building the window on it. Each handler
// appends its control's name to clicks. Because window is declared after form, it is destroyed
// before the form it was built from.
class ViewTest : public ::testing::Test {
  protected:
    ViewTest() : form(TestForm()) {
        // A clicked cell plays: its caption becomes "S" and it is disabled in the model. Later
        // tests rely on a clicked cell being unavailable and showing S.
        form.onClick("Cell", [this](int i) {
            clicks.push_back("Cell" + std::to_string(i));
            form("Cell", i).setCaption("S");
            form("Cell", i).setEnabled(false);
        });
        form.onClick("Go", [this](int) { clicks.push_back("Go"); });
        form.onClick("Stop", [this](int) { clicks.push_back("Stop"); });
        form.onClick("Opt", [this](int) { clicks.push_back("Opt"); });
        form.onClick("Box", [this](int) { clicks.push_back("Box"); });
        form.onClick("Note", [this](int) { clicks.push_back("Note"); });
        // The form's messages go to this window.
        // AMessageBoxShowsAfterTheWindowCaughtUpWithTheModel depends on this.
        window = std::make_unique<FormWindow>(form);
        form.setMessageSink(window.get());
    }

    // qobject_cast gives nullptr when the widget is missing or is not a QLabel, so the first test
    // can check the kind with EXPECT_NE.
    QLabel* cell(int i) { return qobject_cast<QLabel*>(window->widget("Cell", i)); }

    Form form;
    std::unique_ptr<FormWindow> window;
    // Names of the handled clicks in the order they came. Cells appear as "Cell" plus their index.
    std::vector<std::string> clicks;
};

TEST_F(ViewTest, BuildsOneWidgetOfTheRightKindPerControlAtItsTwipPosition) {
    EXPECT_NE(cell(0), nullptr);
    EXPECT_NE(qobject_cast<QPushButton*>(window->widget("Go")), nullptr);
    EXPECT_NE(qobject_cast<QRadioButton*>(window->widget("Opt")), nullptr);
    EXPECT_NE(qobject_cast<QCheckBox*>(window->widget("Box")), nullptr);
    EXPECT_NE(qobject_cast<QLineEdit*>(window->widget("Entry")), nullptr);
    // An unknown name yields no widget rather than failing.
    EXPECT_EQ(window->widget("Nope"), nullptr);
    // Each twip value (240, 720, 975, 375) is converted separately with toPixels, so position and
    // size round the same way as the window's own layout.
    EXPECT_EQ(window->widget("Go")->geometry(),
              QRect(window->toPixels(240), window->toPixels(720), window->toPixels(975),
                    window->toPixels(375)));
    EXPECT_EQ(window->windowTitle(), "View test");
    EXPECT_EQ(qobject_cast<QPushButton*>(window->widget("Go"))->text(), "Go!");
    EXPECT_EQ(window->widget("Go")->toolTip(), "Makes it go");
    // isVisibleTo rather than isVisible, because the window itself is never shown here.
    EXPECT_FALSE(window->widget("Stroke")->isVisibleTo(window.get()));
}

TEST_F(ViewTest, ClientAreaShowsEveryControlWhole) {
    const QRect far = window->widget("Far")->geometry();
    // The far label's right and bottom edges lie inside the window, so the client area was sized
    // to fit it.
    EXPECT_LE(far.right(), window->width());
    EXPECT_LE(far.bottom(), window->height());
    // Equal minimum and maximum sizes mean the user cannot resize the window.
    EXPECT_EQ(window->minimumSize(), window->maximumSize()) << "a fixed-size window";
}

TEST_F(ViewTest, RealClicksReachTheModelAndTheWindowFollowsIt) {
    QTest::mouseClick(cell(1), Qt::LeftButton);
    EXPECT_EQ(clicks, std::vector<std::string>{"Cell1"});
    // The handler disabled the cell in the model and the window followed without an explicit sync.
    EXPECT_TRUE(IsUnavailable(cell(1)));
    EXPECT_EQ(cell(1)->text(), "S") << "a disabled label shows its caption";
    QTest::mouseClick(cell(1), Qt::LeftButton);
    EXPECT_EQ(clicks.size(), 1u) << "a disabled control takes no click";

    QTest::mouseClick(window->widget("Opt"), Qt::LeftButton);
    QTest::mouseClick(window->widget("Box"), Qt::LeftButton);
    // A click on the option button sets it to 1 in the model and checks the widget. A second click
    // on the check box takes it back to 0.
    EXPECT_EQ(form("Opt").value(), 1);
    EXPECT_TRUE(qobject_cast<QRadioButton*>(window->widget("Opt"))->isChecked());
    EXPECT_EQ(form("Box").value(), 1);
    QTest::mouseClick(window->widget("Box"), Qt::LeftButton);
    EXPECT_EQ(form("Box").value(), 0);
    EXPECT_FALSE(qobject_cast<QCheckBox*>(window->widget("Box"))->isChecked());
}

// Cell 2 is still enabled and holds "K" drawn in ActiveBorder on ActiveBorder. The window shows no
// text for it, and neither the accessible Name, Value, Description nor the tooltip reveals the
// letter. The hook's "taken" is all that is said.
TEST_F(ViewTest, AnEnabledCellNeverShowsALetterWrittenInItsBackgroundColour) {
    form("Cell", 2).setCaption("K");
    window->sync();
    EXPECT_EQ(cell(2)->text(), "");
    QAccessibleInterface* a11y = QAccessible::queryAccessibleInterface(cell(2));
    ASSERT_NE(a11y, nullptr);
    EXPECT_EQ(a11y->text(QAccessible::Name), "A3 taken");
    EXPECT_FALSE(a11y->text(QAccessible::Name).contains("K"));
    EXPECT_FALSE(a11y->text(QAccessible::Value).contains("K"));
    EXPECT_FALSE(a11y->text(QAccessible::Description).contains("K"));
    EXPECT_TRUE(cell(2)->toolTip().isEmpty());
}

// Only colours that occur in a widget's own rendering.
std::set<QRgb> ColoursOf(QWidget* w) {
    // Renders the widget with Picture and masks off alpha (& 0xFFFFFF), so colours compare by RGB
    // alone.
    const QImage image = Picture(*w);
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) colours.insert(image.pixel(x, y) & 0xFFFFFF);
    return colours;
}

// A disabled label draws its caption in the grey chosen for its background, not in its text
// colour or the style's faint grey. On the pixels, whatever the font: the strokes reach 3:1
// (antialiasing may leave no pixel wholly in the grey), and no pixel goes beyond the grey.
TEST_F(ViewTest, ClickableLabelTurnedDisabledDrawsItsCaptionInAGreyReadableOnItsBackground) {
    // The click plays cell 1, leaving "S" disabled on ActiveBorder.
    QTest::mouseClick(cell(1), Qt::LeftButton);
    ASSERT_TRUE(IsUnavailable(cell(1)));
    const QColor back = ToQColor(colors::ActiveBorder, window->palette());
    // The text colour passed is the background itself, as the cells use. The disabled WindowText
    // colour is expected to be exactly this grey.
    const QColor grey = GreyedText(back, back);
    EXPECT_EQ(cell(1)->palette().color(QPalette::Disabled, QPalette::WindowText), grey);
    EXPECT_GE(Contrast(grey, back), kGreyedContrast);

    const QImage image = Picture(*cell(1));
    // Skips a frame as wide as the device pixel ratio rounded up, so at a ratio of 1.5 two pixels
    // are skipped on each side. This keeps the label's frame from being counted as ink.
    const int frame = int(std::ceil(cell(1)->devicePixelRatioF()));
    int ink = 0, strong = 0;
    double most = 1;
    for (int y = frame; y < image.height() - frame; ++y)
        for (int x = frame; x < image.width() - frame; ++x) {
            const double c = Contrast(QColor(image.pixel(x, y)), back);
            // A contrast below 1.1 is treated as background, so only pixels of the drawn caption
            // count as ink.
            if (c < 1.1)
                continue;
            ++ink;
            strong += c >= kReadableContrast;
            most = std::max(most, c);
        }
    EXPECT_GE(ink, 10) << "the caption is drawn";
    // At least one ink pixel in four must reach kReadableContrast. For example, 40 ink pixels need
    // 10 strong ones, which allows for antialiased edges.
    EXPECT_GE(strong * 4, ink) << strong << " of " << ink << " pixels at 3:1";
    // No pixel may stand out from the background more than the grey does, with 2% slack.
    EXPECT_LE(most, Contrast(grey, back) * 1.02) << "drawn in the grey";
}

// The grey of disabled text keeps its distance from any background: every grey level and
// every pure and half colour, with dark and light text.
TEST(GreyedText, ReachesItsContrastOnAnyBackground) {
    // 256 grey levels plus the 27 mixes of 0, 128 and 255 per channel give 283 backgrounds.
    std::vector<QColor> backgrounds;
    for (int level = 0; level < 256; ++level) backgrounds.emplace_back(level, level, level);
    for (int r : {0, 128, 255})
        for (int g : {0, 128, 255})
            for (int b : {0, 128, 255}) backgrounds.emplace_back(r, g, b);
    for (const QColor& back : backgrounds) {
        // Dark text, light text, and text the same colour as its background, as the cells use.
        for (const QColor& text : {QColor(Qt::black), QColor(Qt::white), back}) {
            const QColor grey = GreyedText(back, text);
            EXPECT_GE(Contrast(grey, back), kReadableContrast)
                << back.name().toStdString() << " " << text.name().toStdString();
            // When the text already stands out by kGreyedContrast, the grey stays within 5% of
            // that contrast. It also stays on the same side as the text, darker or lighter than
            // the background.
            if (Contrast(text, back) >= kGreyedContrast) {
                EXPECT_LE(Contrast(grey, back), kGreyedContrast * 1.05);
                EXPECT_EQ(Luminance(grey) < Luminance(back), Luminance(text) < Luminance(back))
                    << "on the side of the text";
            }
        }
    }
}

TEST_F(ViewTest, OptionButtonsAndCheckBoxesFillWithTheirBackColour) {
    // The test expects 0x00818C97 to be drawn as qRgb(0x97, 0x8C, 0x81). The lowest byte of the
    // model's colour is red.
    form("Opt").setBackColor(0x00818C97);
    window->sync();
    EXPECT_TRUE(ColoursOf(window->widget("Opt")).contains(qRgb(0x97, 0x8C, 0x81) & 0xFFFFFF));
    // The light grey 0xEFEFEF must not appear anywhere in the widget's rendering.
    EXPECT_FALSE(ColoursOf(window->widget("Opt")).contains(qRgb(0xEF, 0xEF, 0xEF) & 0xFFFFFF));
}

TEST_F(ViewTest, ModelChangesShowAfterSync) {
    form("Go").setCaption("Again");
    form("Stroke").setVisible(true);
    form("Entry").setText("12.5");
    form("Cell", 0).setFontName("Wingdings");
    form("Cell", 0).setCaption("N");
    form("Cell", 0).setEnabled(false);
    // Every change above is made in the model only, and none of them reaches the widgets before
    // this sync.
    window->sync();
    EXPECT_EQ(qobject_cast<QPushButton*>(window->widget("Go"))->text(), "Again");
    EXPECT_TRUE(window->widget("Stroke")->isVisibleTo(window.get()));
    EXPECT_EQ(qobject_cast<QLineEdit*>(window->widget("Entry"))->text(), "12.5");
    // The test expects the caption "N" in the Wingdings font to appear as U+2620. A cell disabled
    // in the model still shows its caption.
    EXPECT_EQ(cell(0)->text(), QString::fromUtf8("\u2620"));
}

TEST_F(ViewTest, TypingIntoATextBoxIsTheModelsText) {
    auto* entry = qobject_cast<QLineEdit*>(window->widget("Entry"));
    entry->selectAll();
    QTest::keyClicks(entry, "4x2");
    // Typing reaches the model's text at once, with no sync.
    EXPECT_EQ(form("Entry").text(), "4x2");
}

// What can be read of a text box, by the program and by assistive technology.
struct Seen {
    // Fields read from the box and its accessible interface. The defaults of -1 and password =
    // true differ from every expected value, so a field left unread fails the comparison.
    QString text, selected;
    int caret = -1;
    Qt::InputMethodHints hints;
    bool undo = false, redo = false;
    QString value, word;
    int count = -1, atPoint = -1;
    bool password = true;
    QAccessible::Role role = QAccessible::NoRole;
    // The defaulted == compares every field, and PrintTo below lets gtest print both sides when
    // they differ.
    bool operator==(const Seen&) const = default;
};

void PrintTo(const Seen& s, std::ostream* out) {
    *out << "text " << s.text.toStdString() << ", selected " << s.selected.toStdString()
         << ", caret " << s.caret << ", hints " << int(s.hints) << ", undo " << s.undo << ", redo "
         << s.redo << ", value " << s.value.toStdString() << ", word " << s.word.toStdString()
         << ", count " << s.count << ", at the point " << s.atPoint << ", password " << s.password
         << ", role " << int(s.role);
}

// A text box the form hides lays out no text while hidden (it cost a calculator key a third of its
// time), yet assistive technology reads it as it would shown, a point in it too, and it shows again
// with its caret, selection, undo steps and input method hints as they were. The offset at a point
// read 0 once the hidden box laid out no text.
TEST_F(ViewTest, AHiddenTextBoxReadsAndComesBackAsItWasShown) {
    // Shown and exposed so that layout, focus and drawing are real before the readings are taken.
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    auto* entry = qobject_cast<QLineEdit*>(window->widget("Entry"));
    entry->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    entry->setFocus();
    // Caret to the end without selecting, so the keys below append to "0".
    entry->end(false);
    QTest::keyClicks(entry, ".5678");           // typed: undo steps
    QTest::keyClick(entry, Qt::Key_Backspace);  // the last of them a removal
    // Backspace removed the 8, and undo puts it back, leaving "0.5678" with both undo and redo
    // available.
    entry->undo();                              // and one to redo
    window->widget("Box")->setFocus();
    QApplication::processEvents();  // drawn: scrolled as its alignment asks
    // Selects one character from offset 1, which is ".5".
    entry->setSelection(1, 2);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(entry);
    ASSERT_NE(iface, nullptr);
    QAccessibleTextInterface* text = iface->textInterface();
    ASSERT_NE(text, nullptr);
    // Taken while shown, over the fourth character (offset 3). The hidden box must map the same
    // point to the same offset.
    const QPoint overFourth = text->characterRect(3).center();
    const auto seen = [&] {
        Seen s;
        s.text = entry->text();
        s.selected = entry->selectedText();
        s.caret = entry->cursorPosition();
        s.hints = entry->inputMethodHints();
        s.undo = entry->isUndoAvailable();
        s.redo = entry->isRedoAvailable();
        s.value = iface->text(QAccessible::Value);
        int start = 0, end = 0;
        s.word = text->textAtOffset(-1, QAccessible::WordBoundary, &start, &end);
        s.count = text->characterCount();
        s.atPoint = text->offsetAtPoint(overFourth);
        s.password = iface->state().passwordEdit;
        s.role = iface->role();
        return s;
    };
    const Seen shown = seen();
    ASSERT_EQ(shown.text, "0.5678");
    ASSERT_EQ(form("Entry").text(), "0.5678");
    ASSERT_EQ(shown.selected, ".5");
    ASSERT_TRUE(shown.undo && shown.redo);
    // The point is a character's centre, so either neighbouring offset, 3 or 4, counts.
    ASSERT_TRUE(shown.atPoint >= 3 && shown.atPoint <= 4) << shown.atPoint;
    ASSERT_FALSE(shown.password);

    // Hidden through the model and sync, as the program hides it.
    form("Entry").setVisible(false);
    window->sync();
    ASSERT_TRUE(entry->isHidden());
    Seen hidden = seen();
    // No key or menu reaches a hidden box: Qt offers no undo or redo of a box that shows no text.
    hidden.undo = shown.undo;
    hidden.redo = shown.redo;
    EXPECT_EQ(hidden, shown);

    form("Entry").setVisible(true);
    window->sync();
    // Shown again, every reading matches the first one, undo and redo included.
    EXPECT_EQ(seen(), shown);
    EXPECT_EQ(entry->displayText(), "0.5678");
    // Redo re-applies the backspace ("0.567"), and undo restores "0.5678", so the undo steps
    // survived hiding.
    entry->redo();
    EXPECT_EQ(entry->text(), "0.567");
    entry->undo();
    EXPECT_EQ(entry->text(), "0.5678");
}

TEST_F(ViewTest, KeysPressTheirControlsWhereverTheFocusIsEvenWhileTyping) {
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    auto* entry = qobject_cast<QLineEdit*>(window->widget("Entry"));
    entry->setFocus();
    // Return and keypad Enter both go to the button whose keys include "Enter", and Escape goes to
    // Stop.
    QTest::keyClick(entry, Qt::Key_Return);
    QTest::keyClick(entry, Qt::Key_Enter, Qt::KeypadModifier);
    QTest::keyClick(entry, Qt::Key_Escape);
    // The g presses Go and is not typed, so the text becomes "0" + "ao".
    QTest::keyClicks(entry, "ago");
    EXPECT_EQ(entry->text(), "0ao") << "a key that presses a control types nothing";
    EXPECT_EQ(form("Entry").text(), "0ao");
    QTest::keyClick(entry, Qt::Key_G, Qt::ControlModifier);
    window->widget("Box")->setFocus();
    QTest::keyClick(window->widget("Box"), 'g');
    EXPECT_EQ(clicks, (std::vector<std::string>{"Go", "Go", "Stop", "Go", "Go"}));

    // A disabled control refuses its key as it refuses a click.
    form("Go").setEnabled(false);
    // The disabled state reaches the window only through sync, and afterwards Return adds no
    // click.
    window->sync();
    QTest::keyClick(entry, Qt::Key_Return);
    EXPECT_EQ(clicks.size(), 5u);
}

// A keypad beside a text box: digits that edit text, a text box that takes no typed spaces, and
// buttons that take the focus by Tab only.
struct Keypad {
    // Keypad shares TestForm but sets clicksKeepFocus, so clicks leave the focus where it was. It
    // adds Seven with key "7" and keysEditText, and has Entry ignore typed spaces. Because window
    // is declared after form, the window is destroyed first.
    Keypad()
        : form([] {
              FormTable table = TestForm();
              table.clicksKeepFocus = true;
              table.controls.push_back({.kind = Kind::CommandButton,
                                        .name = "Seven",
                                        .left = 2640,
                                        .top = 720,
                                        .width = 375,
                                        .height = 375,
                                        .caption = "7",
                                        .keys = {"7"},
                                        .keysEditText = true});
              // Finds the text box's row by name and sets its ignored keys before the form is
              // built.
              for (auto& row : table.controls)
                  if (row.name == "Entry")
                      row.ignoredKeys = {" "};
              return table;
          }()) {
        // Seven appends a 7 through the model, so a pressed 7 and a typed 7 can be told apart by
        // sevens.
        form.onClick("Seven", [this](int) {
            ++sevens;
            form("Entry").setText(form("Entry").text() + "7");
        });
        form.onClick("Go", [this](int) { ++goes; });
        window = std::make_unique<FormWindow>(form);
        window->show();
        entry = qobject_cast<QLineEdit*>(window->widget("Entry"));
    }
    Form form;
    std::unique_ptr<FormWindow> window;
    QLineEdit* entry = nullptr;
    int sevens = 0;
    int goes = 0;
};

TEST(KeypadView, AClickLeavesTheFocusWhereItWasAndTabStillReachesTheButtons) {
    Keypad keypad;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(keypad.window.get()));
    keypad.entry->setFocus();
    // Both clicks run their handlers, yet focus stays in the entry because of clicksKeepFocus.
    QTest::mouseClick(keypad.window->widget("Seven"), Qt::LeftButton);
    QTest::mouseClick(keypad.window->widget("Go"), Qt::LeftButton);
    EXPECT_EQ(keypad.sevens, 1);
    EXPECT_EQ(keypad.goes, 1);
    EXPECT_EQ(QApplication::focusWidget(), keypad.entry);
    // TabFocus means Tab still reaches the button even though clicks never focus it.
    EXPECT_EQ(keypad.window->widget("Go")->focusPolicy(), Qt::TabFocus);

    // Without the form's say-so a click takes the focus, as buttons usually do.
    Form plain(TestForm());
    plain.onClick("Go", [](int) {});
    FormWindow window(plain);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The window is activated so that a click can move the focus.
    window.activateWindow();
    QTest::mouseClick(window.widget("Go"), Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), window.widget("Go"));
}

TEST(KeypadView, KeysThatEditTextTypeOverASelectionOrBeforeTheCaret) {
    Keypad keypad;
    keypad.entry->setFocus();
    // With the caret at the end, 7 presses Seven, which appends: "0" becomes "07".
    QTest::keyClick(keypad.entry, '7');  // caret at the end: the key
    EXPECT_EQ(keypad.form("Entry").text(), "07");
    keypad.entry->setCursorPosition(0);
    // With the caret at the start, 7 is typed as text: "707".
    QTest::keyClick(keypad.entry, '7');  // caret at the start: text
    EXPECT_EQ(keypad.form("Entry").text(), "707");
    keypad.entry->selectAll();
    // Over a selection of everything, 7 replaces it: "7". sevens stays 1.
    QTest::keyClick(keypad.entry, '7');  // over a selection: text
    EXPECT_EQ(keypad.form("Entry").text(), "7");
    EXPECT_EQ(keypad.sevens, 1);
    // Keys that edit no text press their controls wherever the caret is.
    keypad.entry->setCursorPosition(0);
    // Escape presses Stop, which has no handler in Keypad, and the text stays "7".
    QTest::keyClick(keypad.entry, Qt::Key_Escape);
    EXPECT_EQ(keypad.entry->text(), "7");
}

// While the form says a new entry starts, whatever comes into the text box replaces it whole:
// its keys press their control and a paste is the whole text, wherever the caret or selection.
TEST(KeypadView, ANewEntryTakesKeysAndPastesWhole) {
    Keypad keypad;
    bool fresh = true;
    // While the hook returns fresh, the whole entry is treated as new.
    keypad.form.onNewEntry("Entry", [&](int) { return fresh; });
    keypad.entry->setFocus();
    keypad.entry->setText("12");
    keypad.entry->setCursorPosition(0);
    // Although the caret is at the start, the key presses Seven: "12" + "7" gives "127".
    QTest::keyClick(keypad.entry, '7');
    EXPECT_EQ(keypad.sevens, 1);
    EXPECT_EQ(keypad.form("Entry").text(), "127");
    keypad.entry->setSelection(1, 1);
    QGuiApplication::clipboard()->setText("34");
    // The paste replaces the whole text, not just the one selected character: "34".
    QTest::keyClick(keypad.entry, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(keypad.form("Entry").text(), "34");
    // An empty clipboard pastes nothing, and takes nothing away.
    QGuiApplication::clipboard()->setText("");
    // Shift+Insert with an empty clipboard leaves "34" as it is.
    QTest::keyClick(keypad.entry, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(keypad.form("Entry").text(), "34");

    // With fresh false, keys edit as usual: a 7 typed at caret 1 gives "374", and "5" pasted at
    // caret 2 gives "3754".
    fresh = false;
    keypad.entry->setCursorPosition(1);
    QTest::keyClick(keypad.entry, '7');
    EXPECT_EQ(keypad.form("Entry").text(), "374");
    QGuiApplication::clipboard()->setText("5");
    QTest::keyClick(keypad.entry, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(keypad.form("Entry").text(), "3754");
    EXPECT_EQ(keypad.sevens, 1);
}

TEST(KeypadView, ATextBoxLeavesOutTheKeysItIgnoresButPastesKeepThem) {
    Keypad keypad;
    keypad.entry->setFocus();
    keypad.entry->selectAll();
    // Selecting all first replaces the "0". The spaces are dropped, so " 1 2 " becomes "12".
    QTest::keyClicks(keypad.entry, " 1 2 ");
    EXPECT_EQ(keypad.form("Entry").text(), "12");
    QGuiApplication::clipboard()->setText(" 3 ");
    // A paste keeps its spaces and goes in at the caret at the end: "12" + " 3 ".
    QTest::keyClick(keypad.entry, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(keypad.form("Entry").text(), "12 3 ");
    // Elsewhere the key goes on as usual: Space presses the button that has the focus.
    keypad.window->widget("Go")->setFocus();
    // Space is only ignored inside the entry, so on a focused Go it presses the button.
    QTest::keyClick(keypad.window->widget("Go"), Qt::Key_Space);
    EXPECT_EQ(keypad.goes, 1);
    EXPECT_EQ(keypad.form("Entry").text(), "12 3 ");
}

TEST_F(ViewTest, ClickableLabelsTakeFocusAndAnswerSpaceAndArrows) {
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    // Far has no click handler, so it takes no focus. Note has one, so it takes focus by both
    // click and Tab.
    EXPECT_EQ(window->widget("Far")->focusPolicy(), Qt::NoFocus) << "answers no click";
    EXPECT_EQ(window->widget("Note")->focusPolicy(), Qt::StrongFocus) << "answers a click";
    cell(0)->setFocus();
    // Right moves the focus from cell 0 to its board neighbour, cell 1.
    QTest::keyClick(cell(0), Qt::Key_Right);
    EXPECT_TRUE(cell(1)->hasFocus());
    QTest::keyClick(cell(1), Qt::Key_Space);
    EXPECT_EQ(clicks, std::vector<std::string>{"Cell1"});
    // Cell 1 is now played and disabled in the model: it keeps the focus, the arrows and Tab
    // still reach it, and Space on it does nothing.
    EXPECT_TRUE(cell(1)->hasFocus());
    QTest::keyClick(cell(1), Qt::Key_Space);
    EXPECT_EQ(clicks.size(), 1u);
    cell(0)->setFocus();
    QTest::keyClick(cell(0), Qt::Key_Right);
    EXPECT_TRUE(cell(1)->hasFocus());
    QTest::keyClick(cell(1), Qt::Key_Right);
    EXPECT_TRUE(cell(2)->hasFocus());
    // Backtab from cell 2 lands on the played cell 1, so the tab order keeps cells the model
    // disabled.
    QTest::keyClick(cell(2), Qt::Key_Backtab);
    EXPECT_TRUE(cell(1)->hasFocus());
}

// The arrows stay inside the board at every edge, even where another control that answers
// clicks lies beyond it; Tab still leaves it.
TEST_F(ViewTest, TheArrowsStayInsideTheBoard) {
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    struct Edge {
        int cell;
        Qt::Key key;
    };
    // Edges of the one-row board: Right on the last cell, Left on the first, and Up and Down
    // anywhere. The Note lies to the right of cell 2, yet Right must not reach it.
    for (const Edge& edge : {Edge{2, Qt::Key_Right}, Edge{0, Qt::Key_Left}, Edge{1, Qt::Key_Up},
                             Edge{1, Qt::Key_Down}}) {
        cell(edge.cell)->setFocus();
        QTest::keyClick(cell(edge.cell), edge.key);
        EXPECT_TRUE(cell(edge.cell)->hasFocus()) << edge.cell << " " << edge.key;
    }
    // Arrows on a clickable label of no board go nowhere either.
    window->widget("Note")->setFocus();
    QTest::keyClick(window->widget("Note"), Qt::Key_Left);
    EXPECT_TRUE(window->widget("Note")->hasFocus());
    cell(2)->setFocus();
    // Tab is not confined to the board as the arrows are.
    QTest::keyClick(cell(2), Qt::Key_Tab);
    EXPECT_FALSE(cell(2)->hasFocus());
}

// A played cell stays reachable and reads what it holds, without "unavailable" after it: it
// offers no press, and a press through assistive technology is refused.
TEST_F(ViewTest, APlayedCellReadsWhatItHoldsAndRefusesPresses) {
    // Plays cell 1. Cell 0 stays unplayed as the comparison.
    QTest::mouseClick(cell(1), Qt::LeftButton);
    for (int i : {0, 1}) {
        SCOPED_TRACE(i);
        QAccessibleInterface* a11y = QAccessible::queryAccessibleInterface(cell(i));
        ASSERT_NE(a11y, nullptr);
        const bool played = i == 1;
        EXPECT_EQ(a11y->text(QAccessible::Name).toStdString(), played ? "A2 taken" : "A1 empty");
        EXPECT_EQ(a11y->text(QAccessible::Description).toStdString(), "");
        // Only the unplayed cell offers a press action.
        EXPECT_EQ(a11y->actionInterface()->actionNames().contains(
                      QAccessibleActionInterface::pressAction()),
                  !played);
        EXPECT_TRUE(a11y->state().focusable);
        // Assistive technology does not report the played cell as disabled, although IsUnavailable
        // does.
        EXPECT_FALSE(a11y->state().disabled);
        EXPECT_EQ(IsUnavailable(cell(i)), played);
    }
    // Even a press requested through assistive technology adds no click for the played cell.
    QAccessible::queryAccessibleInterface(cell(1))->actionInterface()->doAction(
        QAccessibleActionInterface::pressAction());
    EXPECT_EQ(clicks.size(), 1u);
    // With the focus on it, it is still drawn greyed.
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    cell(1)->setFocus();
    ASSERT_TRUE(cell(1)->hasFocus());
    // The Active palette is checked because the cell has the focus. It must still hold the grey
    // computed from ActiveBorder on ActiveBorder.
    const QColor back = ToQColor(colors::ActiveBorder, window->palette());
    EXPECT_EQ(cell(1)->palette().color(QPalette::Active, cell(1)->foregroundRole()),
              GreyedText(back, back));
    // Re-enabled in the model and synced, the cell offers the press action again.
    form("Cell", 1).setEnabled(true);
    window->sync();
    EXPECT_FALSE(IsUnavailable(cell(1)));
    EXPECT_TRUE(
        QAccessible::queryAccessibleInterface(cell(1))->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::pressAction()));
}

TEST_F(ViewTest, AMessageBoxShowsAfterTheWindowCaughtUpWithTheModel) {
    // Replaces the fixture's Go handler, changing the caption just before showing a message.
    form.onClick("Go", [this](int) {
        form("Go").setCaption("Reset");
        form.ShowMessage("Done.");
    });
    QString captionWhileShown, title, text;
    // A zero timer runs inside the message box's modal loop. It records what the window shows
    // while the box is up, then accepts the box so the click can return.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        captionWhileShown = qobject_cast<QPushButton*>(window->widget("Go"))->text();
        title = box->windowTitle();
        text = box->text();
        box->accept();
    });
    QTest::mouseClick(window->widget("Go"), Qt::LeftButton);
    // The caption already reads "Reset" while the box is shown, so the window synced with the
    // model before showing the message.
    EXPECT_EQ(captionWhileShown, "Reset");
    // The box title comes from the form's messageTitle.
    EXPECT_EQ(title, "viewer");
    EXPECT_EQ(text, "Done.");
}

}  // namespace
}  // namespace platform
