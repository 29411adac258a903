// SPDX-License-Identifier: MIT
// What is kept when two windows of a program run at once, each its own process on one
// configuration folder, and when a program is ended by a signal: the programs as their main()
// starts them (kept_helper), played step by step.
#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <map>
#include <string>
#include <vector>

#include "krovolisk/records.h"
#include "platform/view/settings_file.h"
#include "zorbalune/records.h"

namespace {

// A window of `program` in its own process, its configuration in `config`.
class Window {
  public:
    Window(const QString& program, const QString& config) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("KEPT_HELPER_PROGRAM", program);
        environment.insert("XDG_CONFIG_HOME", config);
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        process_.setProcessEnvironment(environment);
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(KEPT_HELPER_PATH, {});
        started_ = process_.waitForStarted(10'000);
    }
    ~Window() {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished(10'000);
        }
    }

    // Takes a step; whether the window answered that it took it.
    bool Step(const QByteArray& step) {
        if (!started_)
            return false;
        process_.write(step + "\n");
        while (!process_.canReadLine())
            if (!process_.waitForReadyRead(20'000))
                return false;
        return process_.readLine() == "ok\n";
    }
    // Quits as Quit does (the end of its input); whether it ended well.
    bool Quit() {
        process_.closeWriteChannel();
        return Ended();
    }
    void Signal(int signal) { ::kill(pid_t(process_.processId()), signal); }
    bool Ended() {
        return process_.waitForFinished(20'000) && process_.exitStatus() == QProcess::NormalExit &&
               process_.exitCode() == 0;
    }

  private:
    QProcess process_;
    bool started_ = false;
};

// What a second look at the file finds, as the next session reads it.
std::map<std::string, std::string> Kept(const QString& config, const char* name) {
    platform::SettingsFile file(config + "/krovolisk/" + name + ".ini");
    EXPECT_TRUE(file.load());
    return file.values();
}

TEST(TwoWindows, EveryNavalGameAgainstTheComputerCounts) {
    QTemporaryDir config;
    Window a("krovolisk", config.path()), b("krovolisk", config.path());
    // Which window ends a game, after how many misses.
    const std::pair<Window*, const char*> games[] = {{&b, "0"}, {&b, "3"}, {&a, "7"},
                                                     {&b, "1"}, {&a, "2"}, {&a, "0"}};
    for (const auto& [window, misses] : games)
        ASSERT_TRUE(window->Step(QByteArray("game ") + misses));
    ASSERT_TRUE(b.Quit());
    ASSERT_TRUE(a.Quit());
    platform::SettingsFile file(config.filePath("krovolisk/krovolisk.ini"));
    krovolisk::Records records(file);
    ASSERT_TRUE(records.load());
    EXPECT_EQ(records.games(), 6);
    EXPECT_EQ(records.shots(), 6 * 18 + 13);
    EXPECT_EQ(records.fewest(), 18);
}

TEST(TwoWindows, EveryGameOfThreeInARowCounts) {
    QTemporaryDir config;
    Window a("zorbalune", config.path()), b("zorbalune", config.path());
    const std::pair<Window*, const char*> games[] = {
        {&b, "14253"}, {&b, "14253"},     {&b, "14253"},   // X wins three in B
        {&a, "14253"}, {&a, "159287364"}, {&b, "142596"},  // X, a draw, O
    };
    for (const auto& [window, moves] : games)
        ASSERT_TRUE(window->Step(QByteArray("game ") + moves));
    ASSERT_TRUE(a.Quit());
    ASSERT_TRUE(b.Quit());
    const auto kept = Kept(config.path(), "zorbalune");
    EXPECT_EQ(kept.at("players/x"), "4");
    EXPECT_EQ(kept.at("players/o"), "1");
    EXPECT_EQ(kept.at("players/drawn"), "1");
}

TEST(TwoWindows, TwoCalculatorsKeepEveryLineInTheOrderWritten) {
    QTemporaryDir config;
    platform::SettingsFile file(config.filePath("krovolisk/calculator.ini"));
    ASSERT_TRUE(file.save({{"tape/keep", "true"}}).done());
    Window a("calculator", config.path()), b("calculator", config.path());
    // Lines kept as the keys pause in each window, in turn...
    const std::pair<Window*, const char*> lines[] = {
        {&a, "1 + 1 ="}, {&b, "2 + 2 ="}, {&b, "3 + 3 ="}, {&a, "4 + 4 ="}, {&b, "5 + 5 ="}};
    for (const auto& [window, keys] : lines) {
        ASSERT_TRUE(window->Step(QByteArray("keys ") + keys));
        ASSERT_TRUE(window->Step("pause"));
    }
    // ...and a line that waits for a pause, kept as its window closes, A first.
    ASSERT_TRUE(a.Step("keys 6 + 6 ="));
    ASSERT_TRUE(a.Quit());
    ASSERT_TRUE(b.Step("keys 7 + 7 ="));
    ASSERT_TRUE(b.Quit());
    EXPECT_EQ(Kept(config.path(), "calculator"),
              (std::map<std::string, std::string>{{"tape/keep", "true"},
                                                  {"tape/line0001", "1 + 1 = 2"},
                                                  {"tape/line0002", "2 + 2 = 4"},
                                                  {"tape/line0003", "3 + 3 = 6"},
                                                  {"tape/line0004", "4 + 4 = 8"},
                                                  {"tape/line0005", "5 + 5 = 10"},
                                                  {"tape/line0006", "6 + 6 = 12"},
                                                  {"tape/line0007", "7 + 7 = 14"}}));
}

// The end of a desktop session, kill and timeout send SIGTERM; a closed terminal SIGHUP; Ctrl+C
// SIGINT. Each ends the program as Quit does: the line that waited for the keys to pause
// (half a second) is kept.
TEST(EndingSignals, EndTheProgramAsQuitDoesAndKeepTheLastLine) {
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(strsignal(signal));
        QTemporaryDir config;
        platform::SettingsFile file(config.filePath("krovolisk/calculator.ini"));
        ASSERT_TRUE(file.save({{"tape/keep", "true"}}).done());
        Window calculator("calculator", config.path());
        ASSERT_TRUE(calculator.Step("keys 2 + 3 ="));
        QThread::msleep(100);
        calculator.Signal(signal);
        EXPECT_TRUE(calculator.Ended()) << "ended as Quit ends it, with status 0";
        EXPECT_EQ(Kept(config.path(), "calculator"),
                  (std::map<std::string, std::string>{{"tape/keep", "true"},
                                                      {"tape/line0001", "2 + 3 = 5"}}));
    }
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
