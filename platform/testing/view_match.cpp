// SPDX-License-Identifier: MIT
#include "platform/testing/view_match.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QLineEdit>

#include "platform/model/form.h"
#include "platform/testing/soak.h"

namespace viewmatch {
namespace {

// The widget as the class its control's kind needs, or nullptr with a line that says so.
template <class Widget>
Widget* As(QWidget* w, const std::string& name, const char* what, std::vector<std::string>& out) {
    // qobject_cast gives nullptr for a widget of another class. The mismatch is recorded, and the
    // caller skips that kind's checks.
    auto* widget = qobject_cast<Widget*>(w);
    if (widget == nullptr)
        out.push_back(name + " is not " + what);
    return widget;
}

// What assistive technology reads of the control, asked at once, against what the model holds:
// the name says what the control is and its reading, the description is the form's, the checked
// state is the control's value, a control is enabled as the model says (a board cell keeps the
// focus and is unavailable instead), and it offers a press exactly while a click would reach it.
void AccessibleMismatches(const platform::Control& c, QWidget* w, std::vector<std::string>& out) {
    const std::string name = soak::Label(c);
    QAccessibleInterface* a11y = QAccessible::queryAccessibleInterface(w);
    // Without an accessible interface nothing more can be read, so the other checks are skipped.
    if (a11y == nullptr) {
        out.push_back(name + " has no accessible interface");
        return;
    }
    const platform::Form& form = c.form();
    const auto& p = c.properties();
    auto expect = [&out, &name](bool holds, const std::string& what) {
        if (!holds)
            out.push_back(name + ": accessible " + what);
    };
    const std::string read = a11y->text(QAccessible::Name).toStdString();
    // A text box is checked for role, its own accessible-name property, shown text as value, and
    // description only. The checked, disabled and press checks below do not apply to it.
    if (c.kind() == platform::Kind::TextBox) {
        expect(a11y->role() == QAccessible::EditableText, "role");
        expect(read == p.accessibleName, "name \"" + read + "\"");
        expect(a11y->text(QAccessible::Value).toStdString() == platform::ShownText(c), "value");
        expect(a11y->text(QAccessible::Description).toStdString() == form.description(c),
               "description");
        return;
    }
    // A name the form gives wins. Otherwise the name is the accessible-name property or the shown
    // text, followed by the reading: "Score" with reading "12" must read "Score 12", and with an
    // empty reading just "Score".
    if (const std::string named = form.accessibleName(c); !named.empty()) {
        expect(read == named, "name \"" + read + "\" for \"" + named + "\"");
    } else {
        const std::string reading = form.reading(c);
        const std::string what =
            p.accessibleName.empty() ? platform::ShownText(c) : p.accessibleName;
        // What the control is, then what it holds.
        const std::string expected = reading.empty() ? what
                                     : what.empty()  ? reading
                                                     : what + " " + reading;
        expect(read == expected, "name \"" + read + "\" for \"" + expected + "\"");
    }
    expect(a11y->text(QAccessible::Description).toStdString() == form.description(c),
           "description");
    const QAccessible::State state = a11y->state();
    // A control with the choice property counts as checkable whatever its kind, and value 1 means
    // checked.
    const bool checkable = c.kind() == platform::Kind::OptionButton ||
                           c.kind() == platform::Kind::CheckBox || p.choice;
    expect(bool(state.checkable) == checkable, "checkable");
    if (checkable)
        expect(bool(state.checked) == (c.value() == 1), "checked");
    // A label that takes focus must report unavailable rather than disabled when the model
    // disables it. A disabled command button must report disabled and not unavailable.
    const bool keepsFocus = qobject_cast<QLabel*>(w) != nullptr && w->focusPolicy() != Qt::NoFocus;
    expect(bool(state.disabled) == (!keepsFocus && !c.enabled()), "disabled");
    expect(platform::IsUnavailable(w) == (keepsFocus && !c.enabled()), "unavailable");
    // Command, option and check buttons always answer clicks, and other controls do where the form
    // says so. The press action must be offered exactly while such a control is enabled and
    // visible.
    const bool clickable =
        form.answersClick(c.name()) || c.kind() == platform::Kind::CommandButton ||
        c.kind() == platform::Kind::OptionButton || c.kind() == platform::Kind::CheckBox;
    const QStringList actions =
        a11y->actionInterface() ? a11y->actionInterface()->actionNames() : QStringList();
    expect(actions.contains(QAccessibleActionInterface::pressAction()) ==
               (clickable && c.enabled() && c.visible()),
           "press action");
}

}  // namespace

// Controls are checked in the form's order. The widget is found by name and index, and a control
// without one is reported and skipped.
std::vector<std::string> Mismatches(const platform::FormWindow& window) {
    std::vector<std::string> out;
    const platform::Form& form = window.form();
    for (const auto& c : form.controls()) {
        const std::string name = soak::Label(c);
        QWidget* w = window.widget(c.name(), c.index());
        if (w == nullptr) {
            out.push_back(name + " has no widget");
            continue;
        }
        auto expect = [&out, &name](bool holds, const char* what) {
            if (!holds)
                out.push_back(name + ": " + what);
        };
        const auto& p = c.properties();
        expect(ShowsEnabled(w) == c.enabled(), "enabled");
        // Visibility is judged relative to the window, so the check holds even while the window
        // itself is not shown.
        expect(w->isVisibleTo(&window) == c.visible(), "visible");
        const QString shown = QString::fromStdString(platform::ShownText(c));
        switch (c.kind()) {
            case platform::Kind::Label:
            case platform::Kind::PictureBox: {
                auto* label = As<QLabel>(w, name, "a label", out);
                if (label == nullptr)
                    continue;
                // A label showing a picture has no text to compare. Its colours are still checked.
                if (p.picture.empty() && label->text() != shown)
                    out.push_back(name + ": shows \"" + label->text().toStdString() + "\" for \"" +
                                  shown.toStdString() + "\"");
                const QPalette& pal = label->palette();
                expect(pal.color(QPalette::Window) == Expected(c.backColor(), window.palette()),
                       "background colour");
                // For a transparent label, the text colour is worked out against the form's back
                // colour and the window's own background instead of the label's.
                const QColor behind = p.transparent ? window.palette().color(QPalette::Window)
                                                    : pal.color(QPalette::Window);
                expect(pal.color(QPalette::Active, QPalette::WindowText) ==
                           platform::TextColor(c.foreColor(),
                                               p.transparent ? form.backColor() : c.backColor(),
                                               behind, window.palette()),
                       "text colour");
                break;
            }
            case platform::Kind::CommandButton:
            case platform::Kind::OptionButton:
            case platform::Kind::CheckBox: {
                auto* button = As<QAbstractButton>(w, name, "a button", out);
                if (button == nullptr)
                    continue;
                if (button->text() != shown)
                    out.push_back(name + ": reads \"" + button->text().toStdString() + "\"");
                // A command button holds no checked state, so only option buttons and check boxes
                // compare it with value 1.
                if (c.kind() != platform::Kind::CommandButton)
                    expect(button->isChecked() == (c.value() == 1), "checked");
                break;
            }
            case platform::Kind::TextBox: {
                auto* edit = As<QLineEdit>(w, name, "a text box", out);
                if (edit == nullptr)
                    continue;
                // Both texts are cut to 80 characters so that a long text box keeps the report
                // readable.
                if (edit->text() != shown)
                    out.push_back(name + ": holds \"" + edit->text().left(80).toStdString() +
                                  "\" for \"" + shown.left(80).toStdString() + "\"");
                break;
            }
            case platform::Kind::Line:
                break;
        }
        // A line has no accessibility checks, only the enabled and visible checks above.
        if (c.kind() != platform::Kind::Line)
            AccessibleMismatches(c, w, out);
    }
    return out;
}

}  // namespace viewmatch
