// SPDX-License-Identifier: MIT
#include "platform/view/desktop_program.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QSocketNotifier>
#include <QStringList>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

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
    std::fputs(opening->command, stderr);
    std::fputs(": cannot open a display; run it in a desktop session or under xvfb-run\n", stderr);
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

}  // namespace

DesktopProgram::DesktopProgram(int& argc, char** argv, const ProgramIdentity& identity) {
    QCoreApplication::setApplicationName(QString::fromLatin1(identity.command));
    QCoreApplication::setApplicationVersion(QString::fromUtf8(ProgramVersion()));

    QCommandLineParser parser;
    parser.setApplicationDescription(QString::fromUtf8(identity.summary));
    // Qt's own options are single-dash words (-platform, -reverse), not bundles of letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();

    // Help and the version need no display, so they are answered before Qt looks for one,
    // whatever else the command line holds.
    parser.parse(Arguments(argc, argv));
    if (parser.isSet(version) || parser.isSet(help)) {
        const QCoreApplication console(argc, argv);  // names the command in the usage line
        if (parser.isSet(version))
            parser.showVersion();
        parser.showHelp(EXIT_SUCCESS);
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

    QuitOnEndingSignals(&*application_);
    QGuiApplication::setDesktopFileName(
        QString::fromLatin1(identity.id));  // ties the windows to the entry and its icon
    parser.process(*application_);          // refuses unknown options; --help-all lists Qt's
    if (const QStringList extra = parser.positionalArguments(); !extra.isEmpty()) {
        std::fputs(qPrintable(QStringLiteral("%1: unexpected argument '%2'; see %1 --help\n")
                                  .arg(QString::fromLatin1(identity.command), extra.first())),
                   stderr);
        std::exit(EXIT_FAILURE);
    }
}

}  // namespace platform
