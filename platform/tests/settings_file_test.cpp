// SPDX-License-Identifier: MIT
#include "platform/view/settings_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLockFile>
#include <QSettings>
#include <QSysInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <random>
#include <string>

namespace platform {
namespace {

using Values = std::map<std::string, std::string>;

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

class SettingsFileTest : public ::testing::Test {
  protected:
    QTemporaryDir folder;
    QString path = folder.filePath("krovolisk/game.ini");
};

TEST_F(SettingsFileTest, NothingKeptYetReadsAsEmptyAndWritesNothing) {
    SettingsFile file(path);
    EXPECT_TRUE(file.load());
    EXPECT_TRUE(file.values().empty());
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(SettingsFileTest, WhatIsSavedIsReadableTextAndReadsBackInAnotherSession) {
    const Values values{{"computer/games", "3"}, {"computer/shots", "112"}, {"two/x", "1"}};
    {
        SettingsFile file(path);
        ASSERT_TRUE(file.load());
        ASSERT_TRUE(file.save(values).done()) << "the folder is made as needed";
    }
    const QByteArray text = Contents(path);
    EXPECT_TRUE(text.contains("[computer]\n")) << text.constData();
    EXPECT_TRUE(text.contains("games=3\n")) << text.constData();

    SettingsFile again(path);
    ASSERT_TRUE(again.load());
    EXPECT_EQ(again.values(), values);
    EXPECT_EQ(again.location(), path.toStdString());

    ASSERT_TRUE(again.save({{"computer/games", "4"}}).done());
    SettingsFile third(path);
    ASSERT_TRUE(third.load());
    EXPECT_EQ(third.values(), (Values{{"computer/games", "4"}})) << "a save replaces everything";
}

TEST_F(SettingsFileTest, ADamagedFileReadsAsEmptyAndStaysUntilTheNextSave) {
    const QByteArray damages[] = {
        "[computer\ngames=3\n\"unterminated=4\nfewest 2\n",  // QSettings meets an error
        QByteArray("\x00\xff\xfe\x01[\x80\x81=\x02\n", 10),  // read by QSettings as odd keys
        "[computer]\ngames=1, 2\n",                          // a list, which no value is
    };
    ASSERT_TRUE(QDir().mkpath(folder.filePath("krovolisk")));
    for (const QByteArray& damaged : damages) {
        SCOPED_TRACE(damaged.toHex().constData());
        Write(path, damaged);
        for (int session = 0; session < 2; ++session) {
            SettingsFile file(path);
            EXPECT_FALSE(file.load());
            EXPECT_TRUE(file.values().empty());
        }
        EXPECT_EQ(Contents(path), damaged) << "reading it changed nothing";

        SettingsFile file(path);
        EXPECT_FALSE(file.load());
        ASSERT_TRUE(file.save({{"computer/games", "1"}}).done());
        SettingsFile again(path);
        ASSERT_TRUE(again.load());
        EXPECT_EQ(again.values(), (Values{{"computer/games", "1"}}))
            << "nothing of the damaged file is left";
    }
}

TEST_F(SettingsFileTest, AFolderWhereTheFileShouldBeIsNeitherReadNorWritten) {
    ASSERT_TRUE(QDir().mkpath(path));
    SettingsFile file(path);
    EXPECT_FALSE(file.load());
    EXPECT_EQ(file.save({{"computer/games", "1"}}).failure, "it is a folder");
    EXPECT_TRUE(QFileInfo(path).isDir());
}

// The file is written and read by the program itself, in the format of QSettings: every text
// reads back exactly as it was, however odd, by the program and by QSettings; and what
// QSettings wrote (as the programs' earlier versions did) reads back by the program too.
TEST_F(SettingsFileTest, EveryTextReadsBackAsItWasWritten) {
    Values values{
        {"computer/games", "3"},
        {"tape/line0001", "12.5 \u00D7 3 = 37.5"},
        {"tape/comma", "1,2"},
        {"tape/semicolon", "a;b"},
        {"tape/spaces", "  both ends "},
        {"tape/inner", "a  b\tc"},
        {"tape/quotes", "say \"\\\" and \\x41"},
        {"tape/at", "@Variant(0)"},
        {"tape/empty", ""},
        {"tape/controls",
         [] {
             const char controls[] =
                 "\t\n\r\a\b\f\v\x01"
                 "a\x1f"
                 "F\x00"
                 "0";
             return std::string(controls, sizeof controls - 1);  // the null character too
         }()},
        {"tape/hash", "#not a comment; [nor a section]"},
        {"tape/astral", "\U0001F600 \u20AC"},
        {"tape/replacement", "\uFFFD sin = ERROR"},  // a character typed as it stands
        {"top level", "no group"},
        {"General/key", "a group of that name"},
        {"a b/c%d", "names with odd letters"},
        {"x/y/z", "deeper"},
        {"\u00FC/\u20AC", "letters beyond ASCII"},
    };
    // Random texts of the letters that need care.
    const std::u32string letters =
        U" ;,=\"\\@#[]%/\t\n\x01\x7F"
        U"aF09x\u00D7\u00E9\u20AC\U0001F600";
    std::mt19937 random(7);
    for (int i = 0; i < 300; ++i) {
        std::u32string text(random() % 12, U' ');
        for (char32_t& c : text) c = letters[random() % letters.size()];
        values["random/" + std::to_string(i)] =
            QString::fromUcs4(text.data(), qsizetype(text.size())).toStdString();
    }
    SettingsFile file(path);
    ASSERT_TRUE(file.save(values).done());

    QSettings settings(path, QSettings::IniFormat);
    ASSERT_EQ(settings.status(), QSettings::NoError);
    Values read;
    for (const QString& key : settings.allKeys())
        read[key.toStdString()] = settings.value(key).toString().toStdString();
    EXPECT_EQ(read, values);
    SettingsFile again(path);
    ASSERT_TRUE(again.load());
    EXPECT_EQ(again.values(), values);

    const QString earlier = folder.filePath("krovolisk/earlier.ini");
    {
        QSettings writer(earlier, QSettings::IniFormat);
        for (const auto& [key, value] : values)
            writer.setValue(QString::fromStdString(key), QString::fromStdString(value));
    }
    SettingsFile written(earlier);
    ASSERT_TRUE(written.load());
    EXPECT_EQ(written.values(), values);
}

// Larger than anything the programs write: though it holds values, it is not read at all, which
// takes no time, and left as it is until the next write.
TEST_F(SettingsFileTest, AFileLargerThanAnyKeptOneIsNotReadAndStays) {
    ASSERT_TRUE(QDir().mkpath(folder.filePath("krovolisk")));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[computer]\ngames=1\n");
        const QByteArray comments = QByteArray(1023, ';') + '\n';
        for (int kib = 0; kib < 17 * 1024; ++kib) file.write(comments);
    }
    const qint64 size = QFileInfo(path).size();
    ASSERT_GT(size, SettingsFile::kMostBytes);
    SettingsFile file(path);
    EXPECT_FALSE(file.load());
    EXPECT_TRUE(file.values().empty());
    EXPECT_EQ(QFileInfo(path).size(), size);
    ASSERT_TRUE(file.save({{"computer/games", "2"}}).done()) << "replaced by the next write";
    EXPECT_EQ(Contents(path), "[computer]\ngames=2\n");
}

// Written again, a file keeps who may read it; what the programs keep is the user's alone.
TEST_F(SettingsFileTest, AFileWrittenAgainKeepsItsPermissions) {
    SettingsFile file(path);
    ASSERT_TRUE(file.save({{"computer/games", "1"}}).done());
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
    ASSERT_TRUE(file.save({{"computer/games", "2"}}).done());
    const auto others = QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther;
    EXPECT_TRUE(QFile::permissions(path).testFlag(QFile::WriteOwner));
    EXPECT_FALSE(QFile::permissions(path) & others);
    EXPECT_EQ(QDir(folder.filePath("krovolisk")).entryList(QDir::Files | QDir::Hidden),
              QStringList{"game.ini"})
        << "no new file left beside it, nor a lock";
}

// A lock left by a window that was killed while writing does not stop the next write.
TEST_F(SettingsFileTest, ALockLeftByAWindowThatEndedIsTakenOver) {
    ASSERT_TRUE(QDir().mkpath(folder.filePath("krovolisk")));
    // A process that has ended, on this machine, as QLockFile writes its lock.
    Write(path + ".lock", QByteArray::number(std::numeric_limits<int>::max()) + "\nzorbalune\n" +
                              QSysInfo::machineHostName().toUtf8() + "\n");
    QElapsedTimer watchdog;
    watchdog.start();
    SettingsFile file(path);
    ASSERT_TRUE(file.save({{"computer/games", "1"}}).done());
    EXPECT_LT(watchdog.elapsed(), SettingsFile::kStaleLockMs);
    EXPECT_FALSE(QFile::exists(path + ".lock"));
}

TEST_F(SettingsFileTest, TheFileOfAProgramIsInTheUsersConfigurationFolder) {
    qputenv("XDG_CONFIG_HOME", folder.path().toUtf8());
    EXPECT_EQ(SettingsFile::PathFor("zorbalune"), folder.filePath("krovolisk/zorbalune.ini"));
    qunsetenv("XDG_CONFIG_HOME");
}

}  // namespace
}  // namespace platform

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
