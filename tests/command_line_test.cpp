// SPDX-License-Identifier: MIT
// The three programs as a terminal meets them: --help and --version answer without a display,
// a missing display is one plain line and status 1, and what the programs do not know is
// refused, while Qt's own options still reach Qt.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace {

struct Program {
    std::string command;
    std::string path;
    friend std::ostream& operator<<(std::ostream& out, const Program& p) {
        return out << p.command;
    }
};

// Every program of the list, with its executable: "krovolisk=/path/krovolisk|zorbalune=...".
std::vector<Program> Programs() {
    std::vector<Program> programs;
    for (const QString& entry : QString::fromUtf8(PROGRAMS).split('|')) {
        const qsizetype equals = entry.indexOf('=');
        programs.push_back({entry.left(equals).toStdString(), entry.mid(equals + 1).toStdString()});
    }
    return programs;
}

struct Outcome {
    bool finished;
    bool crashed;
    int status;
    QString out, err;
};

// A terminal without a desktop: no X display, no Wayland, and Qt left to choose its platform.
QProcessEnvironment WithoutDisplay() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    return environment;
}

// An X display that no server answers on.
QString UnansweredDisplay() {
    int number = 7100;
    while (QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number))) ++number;
    return QStringLiteral(":%1").arg(number);
}

Outcome RunProgram(const Program& program, const QStringList& arguments,
                   const QProcessEnvironment& environment) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QString::fromStdString(program.path), arguments);
    process.closeWriteChannel();
    // None of these runs opens a window: each ends by itself, at once.
    const bool finished = process.waitForFinished(60'000);
    if (!finished) {
        process.kill();
        process.waitForFinished();
    }
    return {finished, process.exitStatus() == QProcess::CrashExit, process.exitCode(),
            QString::fromLocal8Bit(process.readAllStandardOutput()),
            QString::fromLocal8Bit(process.readAllStandardError())};
}

QString NoDisplayLine(const Program& program) {
    return QString::fromStdString(program.command) +
           QStringLiteral(
               ": cannot open a display; run it in a desktop session or under xvfb-run\n");
}

class CommandLine : public ::testing::TestWithParam<Program> {};

TEST_P(CommandLine, HelpNamesTheProgramAndItsOptionsWithoutADisplay) {
    const Program& program = GetParam();
    for (const QStringList& arguments :
         {QStringList{"--help"}, QStringList{"-h"}, QStringList{"--no-such-option", "--help"}}) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const Outcome run = RunProgram(program, arguments, WithoutDisplay());
        ASSERT_TRUE(run.finished);
        EXPECT_FALSE(run.crashed);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.err.toStdString(), "");
        const QStringList lines = run.out.split('\n');
        ASSERT_GE(lines.size(), 3);
        EXPECT_EQ(lines[0].toStdString(), "Usage: " + program.path + " [options]");
        EXPECT_FALSE(lines[1].trimmed().isEmpty()) << "a line that says what the program is";
        for (const char* option : {"-h, --help", "-v, --version"})
            EXPECT_TRUE(run.out.contains(QString::fromLatin1(option))) << option;
    }
}

// What a terminal shows is in the language the environment names, from the build folder's
// catalogues: in the pseudo-language every sentence of the program's own begins with a bracket; in
// a language without a catalogue it is the English, exactly.
TEST_P(CommandLine, TheTerminalsWordsAreInTheUsersLanguage) {
    const Program& program = GetParam();
    QProcessEnvironment environment = WithoutDisplay();
    environment.insert(QStringLiteral("LANGUAGE"), QStringLiteral("pseudo"));
    const Outcome help = RunProgram(program, {"--help"}, environment);
    const QString summary = help.out.split('\n').value(1);
    EXPECT_TRUE(summary.startsWith('[')) << summary.toStdString();
    const Outcome noDisplay = RunProgram(program, {}, environment);
    EXPECT_TRUE(noDisplay.err.startsWith('[') && noDisplay.err.endsWith("]\n"))
        << noDisplay.err.toStdString();

    environment.insert(QStringLiteral("LANGUAGE"), QStringLiteral("xx"));
    const Outcome english = RunProgram(program, {}, environment);
    EXPECT_EQ(english.err.toStdString(), NoDisplayLine(program).toStdString());
    const Outcome englishHelp = RunProgram(program, {"--help"}, environment);
    EXPECT_FALSE(englishHelp.out.split('\n').value(1).startsWith('['));
    EXPECT_TRUE(englishHelp.out.contains(QStringLiteral("Displays version information.")));
}

TEST_P(CommandLine, VersionIsTheProjectsWithoutADisplay) {
    const Program& program = GetParam();
    for (const QStringList& arguments :
         {QStringList{"--version"}, QStringList{"-v"}, QStringList{"-platform", "xcb", "-v"}}) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const Outcome run = RunProgram(program, arguments, WithoutDisplay());
        ASSERT_TRUE(run.finished);
        EXPECT_FALSE(run.crashed);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.out.toStdString(), program.command + " " PROJECT_VERSION "\n");
        EXPECT_EQ(run.err.toStdString(), "");
    }
}

TEST_P(CommandLine, WithoutADisplayOneLineSaysSoAndTheStatusIsOne) {
    const Program& program = GetParam();
    const Outcome run = RunProgram(program, {}, WithoutDisplay());
    ASSERT_TRUE(run.finished);
    EXPECT_FALSE(run.crashed) << "Qt's abort";
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err.toStdString(), NoDisplayLine(program).toStdString());
    EXPECT_EQ(run.out.toStdString(), "");
}

TEST_P(CommandLine, ADisplayThatDoesNotAnswerEndsWithTheSameLineAfterQtsReason) {
    const Program& program = GetParam();
    QProcessEnvironment environment = WithoutDisplay();
    const QString display = UnansweredDisplay();
    environment.insert(QStringLiteral("DISPLAY"), display);
    const Outcome run = RunProgram(program, {}, environment);
    ASSERT_TRUE(run.finished);
    EXPECT_FALSE(run.crashed) << "Qt's abort";
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.endsWith(NoDisplayLine(program))) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(display)) << "which display: " << run.err.toStdString();
    EXPECT_FALSE(run.err.contains(QStringLiteral("einstall"))) << run.err.toStdString();
}

TEST_P(CommandLine, UnknownOptionsAndArgumentsAreRefusedWhileQtsOwnReachQt) {
    const Program& program = GetParam();
    QProcessEnvironment offscreen = WithoutDisplay();
    offscreen.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    offscreen.insert(QStringLiteral("XDG_RUNTIME_DIR"), QDir::tempPath());
    struct Case {
        QStringList arguments;
        const char* refusal;
    };
    const Case cases[] = {
        {{"--no-such-option"}, "Unknown option 'no-such-option'."},
        {{"-x"}, "Unknown option 'x'."},
        // -platform is Qt's: it takes the program to Qt's offscreen platform, and only the file
        // name, which no program reads, is left to refuse.
        {{"-platform", "offscreen", "game.sav"}, "unexpected argument 'game.sav'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const Outcome run = RunProgram(program, c.arguments, offscreen);
        ASSERT_TRUE(run.finished);
        EXPECT_FALSE(run.crashed);
        EXPECT_EQ(run.status, 1);
        EXPECT_TRUE(run.err.contains(QString::fromStdString(program.command) + ": " +
                                     QString::fromLatin1(c.refusal)))
            << run.err.toStdString();
        EXPECT_FALSE(run.err.contains(QStringLiteral("'platform'"))) << run.err.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(EveryProgram, CommandLine, ::testing::ValuesIn(Programs()),
                         [](const auto& info) {
                             // A test's name takes letters, digits and "_" only.
                             std::string name = info.param.command;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

}  // namespace
