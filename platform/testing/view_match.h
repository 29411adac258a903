// SPDX-License-Identifier: MIT
#pragma once

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

#include <string>
#include <vector>

#include "model/form.h"
#include "services/numbers.h"
#include "view/accessibility.h"
#include "view/form_window.h"
#include "view/qt_look.h"

// Whether every widget of a real window shows what its control holds in the model.
namespace viewmatch {

inline QColor Expected(platform::Color color, const QPalette& palette) {
    if (platform::colors::IsSystem(color))
        return platform::ToQColor(color, palette);
    return QColor(platform::colors::Red8(color), platform::colors::Green8(color),
                  platform::colors::Blue8(color));
}

// Whether a widget shows its control enabled: a label that keeps the focus while the model
// refuses its clicks (a board cell already played) is enabled for Qt, yet unavailable.
inline bool ShowsEnabled(const QWidget* w) {
    return w->isEnabled() && !platform::IsUnavailable(w);
}

// Each widget that differs from its control, in words; empty when the window is up to date.
inline std::vector<std::string> Mismatches(const platform::FormWindow& window) {
    std::vector<std::string> out;
    const platform::Form& form = window.form();
    for (const auto& c : form.controls()) {
        const std::string name =
            c.index() >= 0 ? c.name() + "(" + platform::IntegerToText(c.index()) + ")" : c.name();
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
                auto* label = qobject_cast<QLabel*>(w);
                if (label == nullptr) {
                    out.push_back(name + " is not a label");
                    continue;
                }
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
                auto* button = qobject_cast<QAbstractButton*>(w);
                if (button == nullptr) {
                    out.push_back(name + " is not a button");
                    continue;
                }
                if (button->text() != shown)
                    out.push_back(name + ": reads \"" + button->text().toStdString() + "\"");
                if (c.kind() != platform::Kind::CommandButton)
                    expect(button->isChecked() == (c.value() == 1), "checked");
                break;
            }
            case platform::Kind::TextBox: {
                auto* edit = qobject_cast<QLineEdit*>(w);
                if (edit == nullptr) {
                    out.push_back(name + " is not a text box");
                    continue;
                }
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

// The model's controls, to see that a click changed nothing.
struct ControlState {
    std::string caption, font;
    bool enabled, visible;
    platform::Color fore, back, border;
    int value;
    bool operator==(const ControlState&) const = default;
};

inline std::vector<ControlState> Snapshot(const platform::Form& form) {
    std::vector<ControlState> all;
    all.reserve(form.controls().size());
    for (const auto& c : form.controls())
        all.push_back({c.caption(), c.fontName(), c.enabled(), c.visible(), c.foreColor(),
                       c.backColor(), c.borderColor(), c.value()});
    return all;
}

}  // namespace viewmatch
