// SPDX-License-Identifier: MIT
#include "platform/testing/view_match.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>

#include "platform/model/form.h"
#include "platform/testing/soak.h"

namespace viewmatch {
namespace {

// The widget as the class its control's kind needs, or nullptr with a line that says so.
template <class Widget>
Widget* As(QWidget* w, const std::string& name, const char* what, std::vector<std::string>& out) {
    auto* widget = qobject_cast<Widget*>(w);
    if (widget == nullptr)
        out.push_back(name + " is not " + what);
    return widget;
}

}  // namespace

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
        // A label that takes the focus keeps it while the model refuses its clicks: it is
        // then unavailable rather than disabled.
        const bool keepsFocus =
            qobject_cast<QLabel*>(w) != nullptr && w->focusPolicy() != Qt::NoFocus;
        expect(ShowsEnabled(w) == c.enabled(), "enabled");
        expect(w->isVisibleTo(&window) == c.visible(), "visible");
        const QString shown = QString::fromStdString(platform::ShownText(c));
        switch (c.kind()) {
            case platform::Kind::Label:
            case platform::Kind::PictureBox: {
                auto* label = As<QLabel>(w, name, "a label", out);
                if (label == nullptr)
                    continue;
                if (p.picture.empty() && label->text() != shown)
                    out.push_back(name + ": shows \"" + label->text().toStdString() + "\" for \"" +
                                  shown.toStdString() + "\"");
                const QPalette& pal = label->palette();
                expect(pal.color(QPalette::Window) == Expected(c.backColor(), window.palette()),
                       "background colour");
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
                if (c.kind() != platform::Kind::CommandButton)
                    expect(button->isChecked() == (c.value() == 1), "checked");
                break;
            }
            case platform::Kind::TextBox: {
                auto* edit = As<QLineEdit>(w, name, "a text box", out);
                if (edit == nullptr)
                    continue;
                if (edit->text() != shown)
                    out.push_back(name + ": holds \"" + edit->text().left(80).toStdString() +
                                  "\" for \"" + shown.left(80).toStdString() + "\"");
                break;
            }
            case platform::Kind::Line:
                break;
        }
        if (c.kind() != platform::Kind::Line) {
            const std::string description =
                keepsFocus ? platform::FocusableDescription(form.description(c), !c.enabled())
                           : form.description(c);
            expect(w->accessibleDescription().toStdString() == description,
                   "accessible description");
        }
        if (const std::string named = form.accessibleName(c); !named.empty())
            expect(w->accessibleName().toStdString() == named, "accessible name");
    }
    return out;
}

}  // namespace viewmatch
