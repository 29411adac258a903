// SPDX-License-Identifier: MIT
#include "platform/view/desktop_program.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QSocketNotifier>
#include <QStringList>
#include <QTranslator>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

#include "platform/model/fill_in.h"
#include "platform/model/translation.h"
#include "platform/view/qt_look.h"

namespace platform {

namespace {

// A message Qt wrote while the application opened its display.
struct HeldMessage {
    QtMsgType type;
    QByteArray file, function, category;
    int line;
    QString text;
};

// Qt's messages are held back while the application opens: if no display can be opened, Qt
// ends with a fatal message that advises reinstalling the program, which would mislead. Qt's
// own threads may write too, hence the lock.
struct Opening {
    const char* command;
    std::vector<HeldMessage> held;
};
std::mutex openingLock;
Opening* opening = nullptr;  // while the application opens
QtMessageHandler qtHandler = nullptr;

void HoldBackWhileOpening(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    std::unique_lock lock(openingLock);
    if (opening == nullptr) {
        lock.unlock();
        qtHandler(type, context, text);
        return;
    }
    if (type != QtFatalMsg) {
        opening->held.push_back(
            {type, context.file, context.function, context.category, context.line, text});
        return;
    }
    // No platform could be started. Where a display is named, what Qt said of it is the reason;
    // where none is, the reason is plain and one line says it.
    if (!qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        for (const HeldMessage& m : opening->held) {
            const QMessageLogContext held(m.file.constData(), m.line, m.function.constData(),
                                          m.category.constData());
            std::fputs(qPrintable(qFormatLogMessage(m.type, held, m.text) + QLatin1Char('\n')),
                       stderr);
        }
    std::fputs(FillIn(Tr("{command}: cannot open a display; run it in a desktop session or under "
                         "xvfb-run\n"),
                      {{"command", opening->command}})
                   .c_str(),
               stderr);
    std::fflush(stderr);
    std::_Exit(EXIT_FAILURE);
}

// The signals that end a program from outside: the end of a desktop session, kill and timeout
// (SIGTERM), a closed terminal (SIGHUP), Ctrl+C in one (SIGINT).
constexpr int kEndingSignals[] = {SIGTERM, SIGHUP, SIGINT};
// A handler may only write to a file: it writes a byte here, which the event loop reads.
int signalSocket[2] = {-1, -1};

void OnEndingSignal(int) {
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(signalSocket[0], &byte, 1);
    errno = saved;
}

// An ending signal ends the program as Quit does: its windows close and the event loop ends,
// so that what closing and quitting keep is kept. A signal ignored when the program started
// (nohup) stays ignored.
void QuitOnEndingSignals(QObject* application) {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, signalSocket) != 0)
        return;
    auto* notifier = new QSocketNotifier(signalSocket[1], QSocketNotifier::Read, application);
    QObject::connect(notifier, &QSocketNotifier::activated, application, [] {
        char bytes[16];
        while (::read(signalSocket[1], bytes, sizeof bytes) > 0) {
        }
        QApplication::closeAllWindows();
        QCoreApplication::quit();
    });
    struct sigaction ending {};
    ending.sa_handler = OnEndingSignal;
    sigemptyset(&ending.sa_mask);
    ending.sa_flags = SA_RESTART;
    for (const int signal : kEndingSignals) {
        struct sigaction before {};
        if (::sigaction(signal, nullptr, &before) == 0 && before.sa_handler != SIG_IGN)
            ::sigaction(signal, &ending, nullptr);
    }
}

QStringList Arguments(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

// The command line as the program reads it: what it is, and --help and --version, in the words
// of the catalogues in use (Qt's own for the options).
struct CommandLine {
    QCommandLineParser parser;
    QCommandLineOption help, version;
    explicit CommandLine(const ProgramIdentity& identity)
        : help(parser.addHelpOption()), version(parser.addVersionOption()) {
        parser.setApplicationDescription(ToQString(Tr(identity.summary)));
        // Qt's own options are single-dash words (-platform, -reverse), not bundles of letters.
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    }
};

}  // namespace

void TranslateQt(const std::string& language) {
    if (language.empty() || QCoreApplication::instance() == nullptr)
        return;
    auto* translator = new QTranslator(QCoreApplication::instance());
    // Qt's catalogue of the nearest language: "qtbase_pt_BR", else "qtbase_pt".
    if (translator->load(QLocale(QString::fromStdString(language)), QStringLiteral("qtbase"),
                         QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

DesktopProgram::DesktopProgram(int& argc, char** argv, const ProgramIdentity& identity) {
    TakeLocaleFromEnvironment();
    const std::string language = UseCatalogue(identity.command, CatalogueFolderOfThisProgram());
    QCoreApplication::setApplicationName(QString::fromLatin1(identity.command));
    QCoreApplication::setApplicationVersion(QString::fromUtf8(ProgramVersion()));

    // Help and the version need no display, so they are answered before Qt looks for one,
    // whatever else the command line holds.
    {
        CommandLine early(identity);
        early.parser.parse(Arguments(argc, argv));
        if (early.parser.isSet(early.version) || early.parser.isSet(early.help)) {
            const QCoreApplication console(argc, argv);  // names the command in the usage line
            TranslateQt(language);
            CommandLine translated(identity);
            if (early.parser.isSet(early.version))
                translated.parser.showVersion();
            translated.parser.showHelp(EXIT_SUCCESS);
        }
    }

    Opening holding{identity.command, {}};
    opening = &holding;
    qtHandler = qInstallMessageHandler(HoldBackWhileOpening);
    application_.emplace(argc, argv);  // takes Qt's own options off the command line
    {
        const std::lock_guard lock(openingLock);
        opening = nullptr;
    }
    qInstallMessageHandler(qtHandler);
    for (const HeldMessage& m : holding.held) {
        const QMessageLogContext held(m.file.constData(), m.line, m.function.constData(),
                                      m.category.constData());
        qtHandler(m.type, held, m.text);
    }

    TranslateQt(language);
    QuitOnEndingSignals(&*application_);
    QGuiApplication::setDesktopFileName(
        QString::fromLatin1(identity.id));  // ties the windows to the entry and its icon
    CommandLine commandLine(identity);
    commandLine.parser.process(*application_);  // refuses unknown options; --help-all lists Qt's
    if (const QStringList extra = commandLine.parser.positionalArguments(); !extra.isEmpty()) {
        std::fputs(FillIn(Tr("{command}: unexpected argument '{argument}'; see {command} --help\n"),
                          {{"command", identity.command}, {"argument", extra.first().toStdString()}})
                       .c_str(),
                   stderr);
        std::exit(EXIT_FAILURE);
    }
}

}  // namespace platform
