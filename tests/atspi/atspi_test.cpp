// SPDX-License-Identifier: MIT
// The three programs as assistive technology meets them: the real programs on a private desktop
// (tests/atspi/private_desktop.sh), asked over the real AT-SPI bus, as a screen reader asks.
//  - The calculator's display answers every text call at every boundary and offset with what
//    AT-SPI defines the piece to be (Qt 6.4's own interface of a line edit never answered a word
//    asked at the end of its text, and the program froze for good).
//  - A storm of random calls of every interface on random objects is answered call by call
//    within a second, and the program then still answers its window's keys.
//  - A press of a menu item, or of a control that opens a message box, returns at once (a press
//    used to wait until the window it opened was closed), and a second one while a window is
//    open is refused, not stacked.
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "tests/windows/text_reference.h"

namespace {

// Every call is answered within this long, whatever it asks.
constexpr int kAnswerMs = 1000;
// A press returns within this long (longer in a build that runs under the sanitizers).
constexpr int kPressMs = 200 * KROVOLISK_TIME_SCALE;

const QString kAccessible = QStringLiteral("org.a11y.atspi.Accessible");
const QString kText = QStringLiteral("org.a11y.atspi.Text");
const QString kEditableText = QStringLiteral("org.a11y.atspi.EditableText");
const QString kAction = QStringLiteral("org.a11y.atspi.Action");
const QString kComponent = QStringLiteral("org.a11y.atspi.Component");
const QString kValue = QStringLiteral("org.a11y.atspi.Value");
const QString kSelection = QStringLiteral("org.a11y.atspi.Selection");
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");

// An object on the accessibility bus.
struct Node {
    QString bus;
    QString path;
};

QDBusConnection A11yBus() {
    static const QDBusConnection bus = [] {
        const QDBusMessage ask = QDBusMessage::createMethodCall("org.a11y.Bus", "/org/a11y/bus",
                                                                "org.a11y.Bus", "GetAddress");
        const QDBusMessage reply = QDBusConnection::sessionBus().call(ask, QDBus::Block, 20000);
        return QDBusConnection::connectToBus(reply.arguments().value(0).toString(), "a11y");
    }();
    return bus;
}

struct Reply {
    bool answered = false;
    QDBusMessage message;
    qint64 ms = 0;
    QVariant first() const { return message.arguments().value(0); }
};

// One call; not answered is a call that timed out, or whose program is gone.
Reply Call(const Node& node, const QString& iface, const QString& method,
           const QVariantList& arguments = {}) {
    QDBusMessage call = QDBusMessage::createMethodCall(node.bus, node.path, iface, method);
    call.setArguments(arguments);
    QElapsedTimer clock;
    clock.start();
    Reply reply{true, A11yBus().call(call, QDBus::Block, kAnswerMs), 0};
    reply.ms = clock.elapsed();
    if (reply.message.type() == QDBusMessage::ErrorMessage) {
        const QString error = reply.message.errorName();
        reply.answered = !error.endsWith(".NoReply") && !error.endsWith(".Timeout") &&
                         !error.endsWith(".ServiceUnknown") && !error.endsWith(".Disconnected");
    }
    return reply;
}

QVariant Property(const Node& node, const QString& iface, const QString& name) {
    const Reply reply = Call(node, kProperties, "Get", {iface, name});
    return reply.first().value<QDBusVariant>().variant();
}

std::vector<Node> References(const QVariant& argument) {
    std::vector<Node> nodes;
    const auto marshalled = argument.value<QDBusArgument>();
    marshalled.beginArray();
    while (!marshalled.atEnd()) {
        QString bus;
        QDBusObjectPath path;
        marshalled.beginStructure();
        marshalled >> bus >> path;
        marshalled.endStructure();
        nodes.push_back({bus, path.path()});
    }
    marshalled.endArray();
    return nodes;
}

std::vector<Node> Children(const Node& node) {
    return References(Call(node, kAccessible, "GetChildren").first());
}

// An object as a screen reader first meets it.
struct Object {
    Node node;
    QString name;
    QString role;
    QStringList interfaces;
    QStringList actions;
};

// Every object under `root` that shows or could show, as the tree stands now.
std::vector<Object> Walk(const Node& root) {
    std::vector<Object> objects;
    std::vector<Node> waiting{root};
    while (!waiting.empty() && objects.size() < 2000) {
        const Node node = waiting.back();
        waiting.pop_back();
        Object object{node,
                      Property(node, kAccessible, "Name").toString(),
                      Call(node, kAccessible, "GetRoleName").first().toString(),
                      Call(node, kAccessible, "GetInterfaces").first().toStringList(),
                      {}};
        if (object.interfaces.contains(kAction)) {
            const int count = Property(node, kAction, "NActions").toInt();
            for (int i = 0; i < count; ++i)
                object.actions << Call(node, kAction, "GetName", {i}).first().toString();
        }
        objects.push_back(object);
        for (const Node& child : Children(node)) waiting.push_back(child);
    }
    return objects;
}

std::optional<Object> Find(const std::vector<Object>& objects, const QString& name,
                           const QString& role = {}) {
    for (const Object& object : objects)
        if (object.name == name && (role.isEmpty() || object.role == role))
            return object;
    return std::nullopt;
}

// Waits up to `seconds` for `ready`, answering nothing in between.
bool WaitFor(const std::function<bool()>& ready, double seconds = 5) {
    QElapsedTimer clock;
    clock.start();
    while (!ready()) {
        if (clock.elapsed() > seconds * 1000)
            return false;
        QThread::msleep(20);
    }
    return true;
}

QStringList Xdotool(const QStringList& arguments) {
    QProcess xdotool;
    xdotool.start("xdotool", arguments);
    xdotool.waitForFinished(10000);
    return QString::fromUtf8(xdotool.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

// One program in its window on the private desktop, with a home of its own (what it keeps
// goes there), found on the accessibility bus by its process.
class Program {
  public:
    explicit Program(const QString& path) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
        environment.insert("HOME", home_.path());
        environment.insert("XDG_CONFIG_HOME", home_.path() + "/config");
        environment.insert("XDG_DATA_HOME", home_.path() + "/data");
        environment.remove("QT_QPA_PLATFORM");
        process_.setProcessEnvironment(environment);
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(path, {});
        if (!process_.waitForStarted(10000))
            return;
        const Node registry{"org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root"};
        WaitFor(
            [&] {
                for (const Node& application : Children(registry)) {
                    const auto pid = A11yBus().interface()->servicePid(application.bus);
                    if (pid.isValid() && qint64(pid.value()) == process_.processId()) {
                        root_ = application;
                        return !Children(application).empty() &&
                               !Children(Children(application).front()).empty();
                    }
                }
                return false;
            },
            30);
        // Its windows drawn once, as a user first meets them.
        WaitFor([&] { return !windows().isEmpty(); }, 10);
        QThread::msleep(300);
    }
    ~Program() {
        process_.terminate();
        if (!process_.waitForFinished(5000))
            process_.kill();
    }

    bool found() const { return !root_.bus.isEmpty(); }
    const Node& root() const { return root_; }
    bool running() const { return process_.state() == QProcess::Running; }

    // Its windows the X display shows, the program's own first.
    QStringList windows() const {
        return Xdotool({"search", "--onlyvisible", "--pid", QString::number(process_.processId())});
    }

    // Keys pressed in `window` as a person types them.
    static void Keys(const QString& window, const QStringList& keys) {
        Xdotool({"windowfocus", "--sync", window});
        Xdotool(QStringList{"key", "--clearmodifiers", "--delay", "40"} + keys);
    }

    // Closes every window it opened (documents, questions, message boxes, menus) with Escape, and
    // returns its own window.
    QString closeOthers(const QString& title) const {
        QString own;
        for (int round = 0; round < 12; ++round) {
            QStringList others;
            for (const QString& window : windows()) {
                if (Xdotool({"getwindowname", window}).value(0) == title)
                    own = window;
                else
                    others << window;
            }
            if (others.isEmpty() && !own.isEmpty())
                return own;
            for (const QString& window : others) Keys(window, {"Escape"});
            QThread::msleep(200);
        }
        return own;
    }

  private:
    QTemporaryDir home_;
    QProcess process_;
    Node root_;
};

struct Launch {
    const char* name;
    const char* path;
    const char* title;
};

void PrintTo(const Launch& launch, std::ostream* out) {
    *out << launch.name;
}

const Launch kPrograms[] = {
    {"krovolisk", KROVOLISK_PATH, "Krovolisk! - Epic Soviet Guessing Game!"},
    {"zorbalune", ZORBALUNE_PATH, "Zorbalune"},
    {"calculator", CALCULATOR_PATH, "Calculator"},
};

// AT-SPI's boundary kinds, as Qt's bridge maps them onto Qt's.
textref::Kind QtKind(uint atspi) {
    switch (atspi) {
        case 0:
            return QAccessible::CharBoundary;
        case 1:
        case 2:
            return QAccessible::WordBoundary;
        case 3:
        case 4:
            return QAccessible::SentenceBoundary;
        default:
            return QAccessible::LineBoundary;
    }
}

QString TextOf(const Node& node) {
    return Call(node, kText, "GetText", {0, -1}).first().toString();
}

// The calculator's display over the bus, showing each text, asked at every boundary kind at,
// before and after -1 (the caret, at the end after typing), 0, the middle, the end and beyond.
TEST(AtSpi, TheDisplayAnswersEveryTextCallOverTheBus) {
    Program calculator(CALCULATOR_PATH);
    ASSERT_TRUE(calculator.found());
    const std::vector<Object> objects = Walk(calculator.root());
    const auto display = Find(objects, "Display", "text");
    ASSERT_TRUE(display.has_value());
    ASSERT_TRUE(display->interfaces.contains(kEditableText));

    // Texts the calculator takes as typed, and those it makes something else of (its errors are
    // shown beside the display), asked as it then shows them.
    const QString texts[] = {"7", "125", "12.", QString(1000, u'9'), "-1.5E+20", "ERROR", ""};
    for (const QString& text : texts) {
        const Reply set = Call(display->node, kEditableText, "SetTextContents", {text});
        ASSERT_TRUE(set.answered);
        const bool typed = text.size() > 0 && text[0].isDigit();
        if (typed) {
            EXPECT_TRUE(WaitFor([&] { return TextOf(display->node) == text; }, 2))
                << "typed through the bus: " << text.toStdString();
        } else {
            QThread::msleep(300);
        }
        const QString shown = TextOf(display->node);
        const int caret = Property(display->node, kText, "CaretOffset").toInt();
        const int n = int(shown.size());
        EXPECT_EQ(Property(display->node, kText, "CharacterCount").toInt(), n);
        for (int offset : {-1, 0, n / 2, n, n + 1})
            for (uint boundary = 0; boundary <= 6; ++boundary)
                for (const auto& [method, query] :
                     {std::pair{"GetTextAtOffset", textref::Query::At},
                      std::pair{"GetTextBeforeOffset", textref::Query::Before},
                      std::pair{"GetTextAfterOffset", textref::Query::After}}) {
                    const Reply reply = Call(display->node, kText, method, {offset, boundary});
                    ASSERT_TRUE(reply.answered)
                        << method << " " << offset << " " << boundary << " of " << n;
                    const QVariantList out = reply.message.arguments();
                    ASSERT_EQ(out.size(), 3);
                    const textref::Piece answered{out[0].toString(), out[1].toInt(),
                                                  out[2].toInt()};
                    EXPECT_EQ(answered,
                              textref::Expected(shown, offset, caret, QtKind(boundary), query, {0}))
                        << method << " at " << offset << ", boundary " << boundary << ", " << n
                        << " characters, caret " << caret;
                }
    }
    EXPECT_TRUE(calculator.running());
}

// Random arguments, from plausible to absurd.
class Chance {
  public:
    explicit Chance(unsigned seed) : random_(seed) {}
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    bool oneIn(int n) { return below(n) == 0; }
    // An offset into a text of `length`: mostly near it, now and then far outside.
    int offset(int length) {
        if (oneIn(12))
            return std::array{INT_MIN, -100000, -3, -2, -1, INT_MAX, 100000}[size_t(below(7))];
        return below(length + 8) - 3;
    }
    uint boundary() { return uint(below(9)); }     // 7 and 8 are no boundary at all
    uint coordinates() { return uint(below(4)); }  // 3 is no coordinate type
    int point() { return below(2400) - 200; }
    QString text() {
        static const QString characters = "0123456789.-E+ ,x";
        QString text;
        for (int i = below(9); i > 0; --i) text += characters[below(int(characters.size()))];
        return text;
    }

  private:
    std::mt19937 random_;
};

// One random call of `iface` on an object, with random arguments.
Reply RandomCall(const Object& object, const QString& iface, Chance& chance) {
    const Node& node = object.node;
    if (iface == kText) {
        const int n = Property(node, kText, "CharacterCount").toInt();
        const int a = chance.offset(n), b = chance.offset(n);
        // A range no longer than the text and then some: Qt's bridge asks each character's
        // place of a range's extents, one by one.
        const int from = std::clamp(a, -50, n + 50), to = std::clamp(b, -50, n + 50);
        switch (chance.below(16)) {
            case 0:
                return Call(node, kText, "GetText", {a, b});
            case 1:
                return Call(node, kText, "GetTextAtOffset", {a, chance.boundary()});
            case 2:
                return Call(node, kText, "GetTextBeforeOffset", {a, chance.boundary()});
            case 3:
                return Call(node, kText, "GetTextAfterOffset", {a, chance.boundary()});
            case 4:
                return Call(node, kText, "GetCharacterAtOffset", {a});
            case 5:
                return Call(node, kText, "GetCharacterExtents", {a, chance.coordinates()});
            case 6:
                return Call(node, kText, "GetRangeExtents", {from, to, chance.coordinates()});
            case 7:
                return Call(node, kText, "GetOffsetAtPoint",
                            {chance.point(), chance.point(), chance.coordinates()});
            case 8:
                return Call(node, kText, "GetSelection", {chance.below(4) - 1});
            case 9:
                return Call(node, kText, "SetSelection", {chance.below(4) - 1, a, b});
            case 10:
                return Call(node, kText, "AddSelection", {a, b});
            case 11:
                return Call(node, kText, "RemoveSelection", {chance.below(4) - 1});
            case 12:
                return Call(node, kText, "SetCaretOffset", {a});
            case 13:
                return Call(node, kText, "GetAttributeRun", {a, chance.oneIn(2)});
            case 14:
                return Call(node, kText, "GetNSelections");
            default:
                return Call(node, kProperties, "Get", {kText, "CaretOffset"});
        }
    }
    if (iface == kEditableText) {
        const int n = Property(node, kText, "CharacterCount").toInt();
        const int a = chance.offset(n), b = chance.offset(n);
        switch (chance.below(6)) {
            case 0:
                return Call(node, kEditableText, "SetTextContents", {chance.text()});
            case 1: {
                const QString text = chance.text();
                return Call(node, kEditableText, "InsertText", {a, text, int(text.size())});
            }
            case 2:
                return Call(node, kEditableText, "DeleteText", {a, b});
            case 3:
                return Call(node, kEditableText, "CopyText", {a, b});
            case 4:
                return Call(node, kEditableText, "CutText", {a, b});
            default:
                return Call(node, kEditableText, "PasteText", {a});
        }
    }
    if (iface == kAction) {
        const int index = chance.below(int(object.actions.size()) + 2) - 1;
        switch (chance.below(5)) {
            case 0:
                return Call(node, kAction, "GetActions");
            case 1:
                return Call(node, kAction, "GetName", {index});
            case 2:
                return Call(node, kAction, "GetKeyBinding", {index});
            case 3:
                return Call(node, kAction, "GetDescription", {index});
            default:
                // Quitting would end the storm.
                return object.name == "Quit" ? Call(node, kAction, "GetActions")
                                             : Call(node, kAction, "DoAction", {index});
        }
    }
    if (iface == kComponent) {
        switch (chance.below(8)) {
            case 0:
                return Call(node, kComponent, "Contains",
                            {chance.point(), chance.point(), chance.coordinates()});
            case 1:
                return Call(node, kComponent, "GetAccessibleAtPoint",
                            {chance.point(), chance.point(), chance.coordinates()});
            case 2:
                return Call(node, kComponent, "GetExtents", {chance.coordinates()});
            case 3:
                return Call(node, kComponent, "GetPosition", {chance.coordinates()});
            case 4:
                return Call(node, kComponent, "GetSize");
            case 5:
                return Call(node, kComponent, "GetLayer");
            case 6:
                return Call(node, kComponent, "GrabFocus");
            default:
                return Call(node, kComponent, "GetAlpha");
        }
    }
    if (iface == kValue) {
        if (chance.oneIn(3))
            return Call(node, kProperties, "Set",
                        {kValue, "CurrentValue",
                         QVariant::fromValue(QDBusVariant(double(chance.below(200) - 100)))});
        const char* names[] = {"CurrentValue", "MinimumValue", "MaximumValue", "MinimumIncrement"};
        return Call(node, kProperties, "Get", {kValue, names[chance.below(4)]});
    }
    if (iface == kSelection) {
        const int index = chance.below(6) - 1;
        const char* methods[] = {"GetSelectedChild", "SelectChild", "DeselectSelectedChild",
                                 "IsChildSelected", "DeselectChild"};
        switch (chance.below(7)) {
            case 5:
                return Call(node, kSelection, "SelectAll");
            case 6:
                return Call(node, kSelection, "ClearSelection");
            default:
                return Call(node, kSelection, methods[chance.below(5)], {index});
        }
    }
    switch (chance.below(7)) {
        case 0:
            return Call(node, kAccessible, "GetChildAtIndex", {chance.below(40) - 2});
        case 1:
            return Call(node, kAccessible, "GetIndexInParent");
        case 2:
            return Call(node, kAccessible, "GetState");
        case 3:
            return Call(node, kAccessible, "GetRelationSet");
        case 4:
            return Call(node, kAccessible, "GetAttributes");
        case 5:
            return Call(node, kProperties, "Get", {kAccessible, "Description"});
        default:
            return Call(node, kProperties, "Get", {kAccessible, "Name"});
    }
}

// Whether the program answers its window's keys: a key it is known to act on, and what it then
// shows, read over the bus.
void AnswersKeys(const Launch& launch, const Program& program) {
    const QString own = program.closeOthers(launch.title);
    ASSERT_FALSE(own.isEmpty()) << "its window is gone";
    const std::string name = launch.name;
    if (name == "calculator") {
        Program::Keys(own, {"Escape", "7"});
        EXPECT_TRUE(WaitFor([&] {
            const auto display = Find(Walk(program.root()), "Display", "text");
            return display && TextOf(display->node) == "7";
        }));
    } else {
        // A new game (given up first, where one against the computer is on).
        Program::Keys(own, {"ctrl+n", "ctrl+n"});
        const QRegularExpression news(name == "krovolisk" ? "^Select ships to place\\.$"
                                                          : "^[XO]'s Turn!$");
        EXPECT_TRUE(WaitFor([&] {
            for (const Object& object : Walk(program.root()))
                if (news.match(object.name).hasMatch())
                    return true;
            return false;
        }));
    }
}

const QString kInterfaces[] = {kText,  kEditableText, kAction,    kComponent,
                               kValue, kSelection,    kAccessible};

class Storm : public ::testing::TestWithParam<Launch> {};

TEST_P(Storm, EveryRandomCallIsAnsweredWithinASecondAndTheKeysStillWork) {
    const Launch& launch = GetParam();
    Program program(launch.path);
    ASSERT_TRUE(program.found());
    const unsigned seed = 20260 + unsigned(std::string(launch.name).size());
    Chance chance(seed);
    std::vector<Object> objects;
    const int calls = 2000;
    qint64 slowest = 0;
    for (int call = 0; call < calls; ++call) {
        // Windows open and close as the storm presses: the tree is read again now and then.
        if (call % 150 == 0)
            objects = Walk(program.root());
        ASSERT_FALSE(objects.empty());
        // An interface, then an object that has it (Value and Selection asked of any object,
        // whether it has them or not).
        const QString iface = kInterfaces[size_t(chance.below(int(std::size(kInterfaces))))];
        std::vector<const Object*> having;
        for (const Object& object : objects)
            if (object.interfaces.contains(iface) || iface == kValue || iface == kSelection)
                having.push_back(&object);
        if (having.empty())
            continue;
        const Object& object = *having[size_t(chance.below(int(having.size())))];
        const Reply reply = RandomCall(object, iface, chance);
        ASSERT_TRUE(reply.answered)
            << launch.name << ", call " << call << " (seed " << seed << ") on "
            << object.role.toStdString() << " \"" << object.name.toStdString()
            << "\": " << reply.message.errorName().toStdString();
        slowest = std::max(slowest, reply.ms);
    }
    RecordProperty("slowest_ms", int(slowest));
    ASSERT_TRUE(program.running());
    AnswersKeys(launch, program);
}

INSTANTIATE_TEST_SUITE_P(EveryProgram, Storm, ::testing::ValuesIn(kPrograms),
                         [](const auto& info) { return std::string(info.param.name); });

// Every menu item pressed through the bus returns at once, whatever it opens; a second press
// while a window it opened is open opens no second one.
class Presses : public ::testing::TestWithParam<Launch> {};

TEST_P(Presses, EveryMenuItemAndWindowOpeningPressReturnsAtOnce) {
    const Launch& launch = GetParam();
    Program program(launch.path);
    ASSERT_TRUE(program.found());
    const int windows = int(program.windows().size());
    std::vector<Object> pressable;
    for (const Object& object : Walk(program.root()))
        if (object.role == "menu item" && object.actions.value(0) == "Press" &&
            object.name != "Quit")
            pressable.push_back(object);
    // The controls whose press opens a message box, as a click does.
    if (std::string(launch.name) == "krovolisk")
        for (const Object& object : Walk(program.root()))
            if (object.name == "KROVOLISK" && object.role == "push button")
                pressable.push_back(object);
    ASSERT_GE(pressable.size(), 4u);
    const auto about = std::find_if(pressable.begin(), pressable.end(),
                                    [](const Object& o) { return o.name == "About"; });
    ASSERT_NE(about, pressable.end());
    for (const Object& object : pressable) {
        SCOPED_TRACE(object.name.toStdString());
        const Reply press = Call(object.node, kAction, "DoAction", {0});
        ASSERT_TRUE(press.answered);
        EXPECT_LE(press.ms, kPressMs);
        QThread::msleep(300);
        if (int(program.windows().size()) > windows) {
            // A window is open: another press is refused, and returns at once all the same.
            const Reply again = Call(about->node, kAction, "DoAction", {0});
            EXPECT_LE(again.ms, kPressMs);
            QThread::msleep(300);
            EXPECT_EQ(program.windows().size(), windows + 1) << "no second window";
        }
        program.closeOthers(launch.title);
        ASSERT_TRUE(program.running());
    }
}

INSTANTIATE_TEST_SUITE_P(EveryProgram, Presses, ::testing::ValuesIn(kPrograms),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
