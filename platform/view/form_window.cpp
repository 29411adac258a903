// SPDX-License-Identifier: MIT
#include "platform/view/form_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/model/translation.h"
#include "platform/services/numbers.h"
#include "platform/view/accessibility.h"
#include "platform/view/accessible_text.h"
#include "platform/view/focus_mark.h"
#include "platform/view/form_widgets.h"
#include "platform/view/key_presses.h"
#include "platform/view/modal.h"
#include "platform/view/narrator.h"
#include "platform/view/qt_look.h"
#include "platform/view/text_box.h"

namespace platform {

namespace {

// The forms' lengths are twips: 1440 to the inch, so 15 to a pixel at 96 dpi.
constexpr double kTwipsPerInch = 1440.0;
constexpr double kTwipsPerPixelAt96Dpi = 15.0;
// A form's outer size counts a single frame (120 twips across both sides) and its title bar
// (480 twips down, with the frame); the window is the inside.
constexpr int kFrameWidth = 120;
constexpr int kFrameAndTitleHeight = 480;
// Room kept beyond a control that would otherwise touch the window's right or bottom edge.
constexpr int kEdgeMargin = 120;
// Framed text keeps clear of its frame by this many pixels each side.
constexpr int kFramedTextMargin = 2;
// The arrow keys move the focus to the nearest control in their direction; a step across the
// direction counts as much as this many steps along it, so the control in line wins.
constexpr int kAcrossWeight = 4;

}  // namespace

FormWindow::FormWindow(Form& form, QWidget* parent) : QWidget(parent), form_(form) {
    ExposeWindow(this);  // before anything makes Qt describe the window
    const QScreen* screen = QGuiApplication::primaryScreen();
    actualPixelsPerTwip_ = (screen ? screen->logicalDotsPerInch() : 96.0) / kTwipsPerInch;
    pixelsPerTwip_ = actualPixelsPerTwip_;
    setWindowTitle(ToQString(Tr(form_.caption())));
    setAutoFillBackground(true);
    takeDesktopPalette(palette());
    iconPending_ = !form_.icon().empty();
    build();
}

FormWindow::~FormWindow() {
    if (form_.messageSink() == this)
        form_.setMessageSink(nullptr);
    delete background_;
}

int FormWindow::toPixels(int twips) const {
    return int(std::lround(twips * pixelsPerTwip_));
}

int FormWindow::lineWidth() const {
    return std::max(1, int(std::lround(zoom_)));
}

void FormWindow::takeDesktopPalette(const QPalette& desktop) {
    QPalette own = desktop;
    own.setColor(QPalette::Window, ToQColor(form_.backColor(), desktop));
    GreyOut(own);
    setPalette(own);
}

void FormWindow::setZoom(double zoom) {
    if (zoom == zoom_ || zoom <= 0)
        return;
    zoom_ = zoom;
    pixelsPerTwip_ = actualPixelsPerTwip_ * zoom;
    std::unique_ptr<QStyle> style;
    if (zoom != 1)
        style = std::make_unique<ZoomedStyle>(zoom);
    for (const Control& control : form_.controls())
        if (control.kind() == Kind::OptionButton || control.kind() == Kind::CheckBox)
            widgets_[size_t(control.id())]->setStyle(style.get());
    zoomedStyle_ = std::move(style);  // the older one, no longer used, goes
    for (const Control& control : form_.controls()) place(control);
    restyle();
    fitToControls();
    update();
}

void FormWindow::place(const Control& control) {
    QWidget* w = widgets_[size_t(control.id())];
    const ControlRow& p = control.properties();
    if (control.kind() == Kind::Line)
        static_cast<LineWidget*>(w)->place(QPoint(toPixels(p.x1), toPixels(p.y1)),
                                           QPoint(toPixels(p.x2), toPixels(p.y2)),
                                           p.borderWidth * zoom_);
    else
        w->setGeometry(toPixels(p.left), toPixels(p.top), toPixels(p.width), toPixels(p.height));
}

void FormWindow::restyle() {
    const int line = lineWidth();
    const int margin = int(std::lround(kFramedTextMargin * zoom_));
    for (const Control& control : form_.controls()) {
        QWidget* w = widgets_[size_t(control.id())];
        switch (control.kind()) {
            case Kind::Label:
            case Kind::PictureBox: {
                auto* label = static_cast<ClickLabel*>(w);
                label->forgetShown();
                label->lineWidth = line;
                if (label->framed)
                    label->setContentsMargins(margin, 0, margin, 0);
                break;
            }
            case Kind::CommandButton:
                static_cast<FocusMarked<QPushButton>*>(w)->markWidth = 2 * line;
                break;
            case Kind::OptionButton:
                static_cast<ModelChecked<QRadioButton>*>(w)->markWidth = 2 * line;
                break;
            case Kind::CheckBox:
                static_cast<ModelChecked<QCheckBox>*>(w)->markWidth = 2 * line;
                break;
            case Kind::TextBox: {
                auto* edit = static_cast<TextBox*>(w);
                edit->setLineWidth(line);
                // The frame stands out from the box and from the window around it.
                edit->setFrameColor(ReadableLine(
                    edit->palette().color(QPalette::Shadow),
                    {edit->palette().color(QPalette::Base), palette().color(QPalette::Window)}));
                break;
            }
            case Kind::Line:
                break;
        }
        // Colours set for the old palette go; apply() sets them anew.
        if (control.kind() != Kind::Line && w->testAttribute(Qt::WA_SetPalette))
            w->setPalette(QPalette());
        apply(control);
    }
    for (const Control& control : form_.controls())
        if (control.kind() == Kind::Line)
            apply(control);
}

void FormWindow::followDesktopPalette() {
    takeDesktopPalette(QApplication::palette(this));
    restyle();
    update();
}

void FormWindow::build() {
    if (!form_.picture().empty())
        background_ = new QPixmap(ToQString(form_.picture()));
    widgets_.assign(form_.controls().size(), nullptr);
    narrator_ =
        std::make_unique<Narrator>(this, form_, [this](int id) { return widgets_[size_t(id)]; });
    auto* keys = keys_ = new KeyPresses(
        this, [this](int id) { deliverClick(id); },
        [this](const QObject* textBox) {
            const auto at = std::find(widgets_.begin(), widgets_.end(), textBox);
            return at != widgets_.end() &&
                   form_.startsNewEntry(form_.controls()[size_t(at - widgets_.begin())]);
        });
    for (const Control& control : form_.controls()) {
        QWidget* w = makeWidget(control);
        widgets_[size_t(control.id())] = w;
        apply(control);
        for (const std::string& key : control.properties().keys)
            keys->add(key, control.id(), control.properties().keysEditText);
        for (const std::string& key : control.properties().ignoredKeys) keys->ignore(w, key);
    }
    if (!keys->empty()) {
        installEventFilter(keys);
        for (QWidget* w : widgets_) w->installEventFilter(keys);
    }
    // Installed after the keys that press controls, so that it sees a key first.
    auto* windowKeys = new WindowKeys(this);
    windowKeys_ = windowKeys;
    windowKeys->review = [this](int key, bool repeated) {
        return review(key, repeated);
    };
    windowKeys->echoedIn = [this](QWidget* box, bool deleted) {
        echoedTextBox_ = nullptr;
        for (const Control& control : form_.controls())
            if (widgets_[size_t(control.id())] == box)
                echoedTextBox_ = &control;
        deleteTyped_ = deleted;
        // The key is delivered within this event, if it presses a control.
        QTimer::singleShot(0, this, [this] { echoedTextBox_ = nullptr; });
    };
    installEventFilter(windowKeys);
    for (QWidget* w : widgets_) w->installEventFilter(windowKeys);
    // Lines are drawn over the controls they cross, in a colour that stands out from them.
    for (const Control& control : form_.controls())
        if (control.kind() == Kind::Line) {
            apply(control);
            widgets_[size_t(control.id())]->raise();
        }
    form_.takeChanges();
    fitToControls();
}

QWidget* FormWindow::makeWidget(const Control& control) {
    const ControlRow& p = control.properties();
    const int id = control.id();
    QWidget* w = nullptr;
    switch (control.kind()) {
        case Kind::Label:
        case Kind::PictureBox:
            w = makeLabel(control);
            break;
        case Kind::CommandButton:
            w = makeCommandButton(id);
            break;
        case Kind::OptionButton:
        case Kind::CheckBox:
            w = makeIndicatorButton(control);
            break;
        case Kind::TextBox:
            w = makeTextBox(control);
            break;
        case Kind::Line:
            w = makeLine();
            break;
    }
    // Before the widget gets its text, name or state, any of which makes Qt describe it.
    ExposeControl(w, control, [this, id] { deliverClick(id); });
    widgets_[size_t(id)] = w;
    place(control);
    if (!p.toolTip.empty())
        w->setToolTip(ToQString(Tr(p.toolTip)));
    if (!p.accessibleName.empty())
        w->setAccessibleName(ToQString(Tr(p.accessibleName)));
    w->setObjectName(ToQString(p.index >= 0 ? p.name + "_" + IntegerToText(p.index) : p.name));
    return w;
}

QWidget* FormWindow::makeLabel(const Control& control) {
    const ControlRow& p = control.properties();
    const int id = control.id();
    auto* label = new ClickLabel(this);
    label->framed = p.framed;
    if (p.framed)
        label->setContentsMargins(kFramedTextMargin, 0, kFramedTextMargin, 0);
    label->setWordWrap(true);
    label->setAlignment(ToQtAlignment(p.align) | Qt::AlignTop);
    label->setAutoFillBackground(!p.transparent);
    if (!p.picture.empty()) {
        label->setPixmap(QPixmap(ToQString(p.picture)));
        label->setScaledContents(true);
    }
    label->clicked = [this, id] {
        deliverClick(id);
    };
    if (form_.answersClick(control.name())) {
        label->keepsFocus = true;
        label->setFocusPolicy(Qt::StrongFocus);
    }
    if (label->keepsFocus && !p.board.empty()) {
        label->arrow = [this](ClickLabel* from, int dx, int dy) {
            moveFocusFrom(from, dx, dy);
        };
        label->focused = [this, id] {
            lastCell_ = id;
        };
    }
    return label;
}

QWidget* FormWindow::makeCommandButton(int id) {
    auto* button = new FocusMarked<QPushButton>(this);
    button->setAutoDefault(false);
    if (form_.clicksKeepFocus())
        button->setFocusPolicy(Qt::TabFocus);
    connect(button, &QPushButton::clicked, this, [this, id] { deliverClick(id); });
    return button;
}

QWidget* FormWindow::makeIndicatorButton(const Control& control) {
    const int id = control.id();
    QAbstractButton* button = nullptr;
    if (control.kind() == Kind::OptionButton) {
        auto* option = new ModelChecked<QRadioButton>(this);
        option->setAutoExclusive(false);  // the model keeps one selected
        button = option;
    } else {
        button = new ModelChecked<QCheckBox>(this);
    }
    button->setAutoFillBackground(!control.properties().transparent);
    connect(button, &QAbstractButton::clicked, this, [this, id] { deliverClick(id); });
    return button;
}

QWidget* FormWindow::makeTextBox(const Control& control) {
    const int id = control.id();
    auto* edit = new TextBox(this, control.properties().framed);
    ExposeTextBox(edit);
    // The frame stands out from the box and from the window around it.
    edit->setFrameColor(
        ReadableLine(edit->palette().color(QPalette::Shadow),
                     {edit->palette().color(QPalette::Base), palette().color(QPalette::Window)}));
    edit->startsNewEntry = [this, id] {
        return form_.startsNewEntry(form_.controls()[size_t(id)]);
    };
    edit->pastedAs = [this, id](const QString& pasted) -> std::optional<QString> {
        const auto instead = form_.pastedAs(form_.controls()[size_t(id)], pasted.toStdString());
        if (!instead)
            return std::nullopt;
        return ToQString(*instead);
    };
    // The model keeps a text box to the same length: a paste keeps its first part in both.
    edit->setMaxLength(control.properties().maxLength);
    edit->setAlignment(ToQtAlignment(control.properties().align) | Qt::AlignVCenter);
    // What the user types is the text box's text; the widget already shows it.
    connect(edit, &QLineEdit::textEdited, this,
            [this, id](const QString& text) { deliverEdit(id, text.toStdString()); });
    // Text set whole, as assistive technology sets it, is typed text too; the text the view
    // shows from the model, and what typing already delivered, are not.
    connect(edit, &QLineEdit::textChanged, this, [this, id, edit] {
        // The text the view writes is the model's own: no need to ask the model again, at
        // every register a calculator key writes.
        if (edit == writtenBox_ && edit->text() == *writtenText_)
            return;
        const std::string text = edit->text().toStdString();
        if (text != ShownText(form_.controls()[size_t(id)]))
            deliverEdit(id, text);
    });
    return edit;
}

QWidget* FormWindow::makeLine() {
    return new LineWidget(this);
}

// The form's outer size less its frame and title bar, grown where a visible control would
// otherwise be cut off at the right or bottom edge.
void FormWindow::fitToControls() {
    int right = 0;
    int bottom = 0;
    for (const Control& control : form_.controls()) {
        if (!control.properties().visible)
            continue;
        const QRect place = widgets_[size_t(control.id())]->geometry();
        right = std::max(right, place.right() + 1);
        bottom = std::max(bottom, place.bottom() + 1);
    }
    const int margin = toPixels(kEdgeMargin);
    setFixedSize(std::max(toPixels(form_.width() - kFrameWidth), right + margin),
                 std::max(toPixels(form_.height() - kFrameAndTitleHeight), bottom + margin));
}

void FormWindow::apply(const Control& control) {
    QWidget* w = widgets_[size_t(control.id())];
    const ControlRow& p = control.properties();
    if (control.kind() == Kind::Label || control.kind() == Kind::PictureBox) {
        static_cast<ClickLabel*>(w)->showState(control, palette(), zoom_);
        return;
    }
    w->setEnabled(p.enabled);
    w->setVisible(p.visible);
    if (control.kind() == Kind::Line) {
        static_cast<LineWidget*>(w)->setColor(lineColor(control));
        return;
    }
    const QFont font = ToQFont(control.font(), control.fontName(), zoom_);
    const QString text = ToQString(ShownText(control));
    switch (control.kind()) {
        case Kind::CommandButton:
            SetFont(w, font);
            static_cast<QPushButton*>(w)->setText(text);
            break;
        case Kind::OptionButton:
        case Kind::CheckBox: {
            SetFont(w, font);
            auto* button = static_cast<QAbstractButton*>(w);
            const QColor back = ToQColor(p.backColor, palette());
            const QColor fore =
                TextColor(p.foreColor, p.transparent ? form_.backColor() : p.backColor,
                          p.transparent ? palette().color(QPalette::Window) : back, palette());
            if (!HasColors(w, {{QPalette::Window, back},
                               {QPalette::Button, back},
                               {QPalette::WindowText, fore}})) {
                QPalette pal = w->palette();
                // Buttons fill their background from Button, not Window.
                pal.setColor(QPalette::Window, back);
                pal.setColor(QPalette::Button, back);
                pal.setColor(QPalette::WindowText, fore);
                GreyOutIndicator(pal);
                w->setPalette(pal);
            }
            button->setText(text);
            button->setChecked(p.value == 1);
            break;
        }
        case Kind::TextBox: {
            SetFont(w, font);
            auto* edit = static_cast<QLineEdit*>(w);
            if (edit->text() != text) {
                writtenBox_ = edit;
                writtenText_ = &text;
                if (p.visible)
                    edit->setText(text);
                else
                    SetTextQuietly(edit, text);
                writtenBox_ = nullptr;
                writtenText_ = nullptr;
            }
            // Qt's own interface of a text box reads its description from the widget.
            if (const QString description = ToQString(Tr(form_.description(control)));
                edit->accessibleDescription() != description)
                edit->setAccessibleDescription(description);
            break;
        }
        case Kind::Label:
        case Kind::PictureBox:
        case Kind::Line:
            break;
    }
}

void FormWindow::applyChanges(const std::vector<int>& changed) {
    for (int id : changed) apply(form_.controls()[size_t(id)]);
    // What a line crosses may have taken other colours.
    if (!changed.empty())
        for (const Control& control : form_.controls())
            if (control.kind() == Kind::Line && control.visible())
                static_cast<LineWidget*>(widgets_[size_t(control.id())])
                    ->setColor(lineColor(control));
    narrator_->changed(changed);
}

QColor FormWindow::lineColor(const Control& line) const {
    // What the line crosses: the window, and the labels under it, in the colours the model
    // gives them now.
    const QRect crossed = widgets_[size_t(line.id())]->geometry();
    std::vector<QColor> under{palette().color(QPalette::Window)};
    for (const Control& control : form_.controls()) {
        const QWidget* w = widgets_[size_t(control.id())];
        if (w != nullptr && (control.kind() == Kind::Label || control.kind() == Kind::PictureBox) &&
            control.visible() && !control.properties().transparent &&
            w->geometry().intersects(crossed))
            under.push_back(ToQColor(control.backColor(), palette()));
    }
    return ReadableLine(ToQColor(line.borderColor(), palette()), under);
}

void FormWindow::sync() {
    applyChanges(form_.takeChanges());
}

bool FormWindow::deliverClick(int controlId) {
    // A press that comes while a message box or another window is up (assistive technology's,
    // which waits for the event loop) is refused, as the mouse is, and says why.
    if (const QWidget* open = ModalWindowBlocking(this)) {
        narrator_->say(RefusedWhileOpen(open));
        return false;
    }
    Control& control = form_.controls()[size_t(controlId)];
    const Control* echoed = std::exchange(echoedTextBox_, nullptr);
    const std::string echoedBefore = echoed != nullptr ? ShownText(*echoed) : std::string();
    narrator_->pressBegan(control, echoed);
    const bool delivered = form_.click(control);
    sync();
    // A key that enters text (a digit) leaves the caret of the text box being typed into after
    // the entry, as typing does, even where it wrote the text already shown ("1" on a result 1).
    auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (delivered && control.properties().keysEditText && edit != nullptr && isAncestorOf(edit))
        edit->end(false);
    // After Delete a screen reader reads the character at the caret: where Delete pressed a key
    // that rewrote the box (CE: "0"), the caret goes before what it now holds.
    if (echoed != nullptr && deleteTyped_ && edit != nullptr &&
        edit == widgets_[size_t(echoed->id())] && ShownText(*echoed) != echoedBefore)
        edit->home(false);
    narrator_->pressEnded(delivered);
    return delivered;
}

bool FormWindow::press(std::string_view name, int index) {
    const Control* control = form_.find(name, index);
    return control != nullptr && deliverClick(control->id());
}

void FormWindow::say(const std::string& text) {
    narrator_->say(text);
}

void FormWindow::deliverEdit(int controlId, const std::string& text) {
    Control& control = form_.controls()[size_t(controlId)];
    narrator_->pressBegan(control, pastedForScreenReader_ ? &control : nullptr);
    const bool delivered = form_.edit(control, text);
    if (!delivered)  // refused: the box shows the model's text again
        static_cast<QLineEdit*>(widgets_[size_t(controlId)])
            ->setText(ToQString(ShownText(control)));
    sync();
    narrator_->pressEnded(delivered);
}

bool FormWindow::review(int key, bool repeated) {
    for (const ReviewKey& listed : form_.reviewKeys()) {
        if (QKeySequence(ToQString(listed.key)) != QKeySequence(key))
            continue;
        if (!repeated) {
            const Control* cell = lastCell_ >= 0 ? &form_.controls()[size_t(lastCell_)] : nullptr;
            narrator_->say(form_.review(listed.key, cell));
        }
        return true;
    }
    return false;
}

bool FormWindow::paste(std::string_view textBox, bool readWhenFocused) {
    const Control* control = form_.find(textBox);
    if (control == nullptr || control->kind() != Kind::TextBox || BlockedByModalWindow(this))
        return false;
    auto* box = static_cast<TextBox*>(widgets_[size_t(control->id())]);
    const QString before = box->text();
    pastedForScreenReader_ = readWhenFocused && box->hasFocus();
    box->pasteText();
    pastedForScreenReader_ = false;
    return box->text() != before;
}

void FormWindow::pressKeysIn(QWidget* widget, const std::vector<std::string>& keptKeys,
                             std::function<bool()> keeps) {
    for (const std::string& key : keptKeys) keys_->keep(widget, key, keeps);
    widget->installEventFilter(keys_);
    widget->installEventFilter(windowKeys_);  // the review keys too, seen first
}

void FormWindow::moveFocusFrom(QWidget* from, int dx, int dy) {
    const QPoint origin = from->geometry().center();
    const std::string* board = nullptr;
    for (const Control& control : form_.controls())
        if (widgets_[size_t(control.id())] == from)
            board = &control.properties().board;
    QWidget* best = nullptr;
    int bestDistance = std::numeric_limits<int>::max();
    for (const Control& control : form_.controls()) {
        QWidget* w = widgets_[size_t(control.id())];
        if (w == from || board == nullptr || control.properties().board != *board ||
            !w->isEnabled() || !w->isVisible())
            continue;
        const QPoint d = w->geometry().center() - origin;
        const int along = dx != 0 ? d.x() * dx : d.y() * dy;
        const int across = std::abs(dx != 0 ? d.y() : d.x());
        if (along <= 0 || across > from->height() / 2 + from->width() / 2)
            continue;
        const int distance = along + kAcrossWeight * across;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = w;
        }
    }
    if (best)
        best->setFocus(Qt::OtherFocusReason);
}

QWidget* FormWindow::widget(std::string_view name, int index) const {
    const Control* control = form_.find(name, index);
    return control ? widgets_[size_t(control->id())] : nullptr;
}

void FormWindow::showMessage(const std::string& title, const std::string& text) {
    sync();
    narrator_->speakNow();
    QMessageBox box(QMessageBox::NoIcon, ToQString(Tr(title)), ToQString(Tr(text)), QMessageBox::Ok,
                    this);
    box.exec();
}

bool FormWindow::event(QEvent* event) {
    // The desktop's colours changed (light to dark, a high-contrast scheme): every colour
    // worked out from the old ones is worked out again.
    if (event->type() == QEvent::ApplicationPaletteChange) {
        const bool handled = QWidget::event(event);
        followDesktopPalette();
        return handled;
    }
    // After the window's own events of its first activation: its title and focus come first.
    if (event->type() == QEvent::WindowActivate && !greeted_) {
        greeted_ = true;
        QTimer::singleShot(0, this, [this] { narrator_->greet(); });
    }
    return QWidget::event(event);
}

void FormWindow::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    // Finding the installed icon, loading Qt's SVG engine and drawing the icon at the sizes the
    // desktop asks for take longer than building the whole window: the icon follows its first
    // frame.
    if (iconPending_) {
        iconPending_ = false;
        // On the top-level window: this one, or the program window around it.
        QTimer::singleShot(0, this, [this] { window()->setWindowIcon(ProgramIcon(form_.icon())); });
    }
    if (background_ == nullptr || background_->isNull())
        return;
    QPainter painter(this);
    // The picture's own pixels are 96 dpi pixels.
    const QSizeF size = QSizeF(background_->size()) * (pixelsPerTwip_ * kTwipsPerPixelAt96Dpi);
    painter.drawPixmap(QRectF(QPointF(0, 0), size), *background_, QRectF(background_->rect()));
}

}  // namespace platform
