// SPDX-License-Identifier: MIT
#include "platform/view/settings_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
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
        ASSERT_TRUE(file.save(values)) << "the folder is made as needed";
    }
    const QByteArray text = Contents(path);
    EXPECT_TRUE(text.contains("[computer]\n")) << text.constData();
    EXPECT_TRUE(text.contains("games=3\n")) << text.constData();

    SettingsFile again(path);
    ASSERT_TRUE(again.load());
    EXPECT_EQ(again.values(), values);
    EXPECT_EQ(again.location(), path.toStdString());

    ASSERT_TRUE(again.save({{"computer/games", "4"}}));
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
        ASSERT_TRUE(file.save({{"computer/games", "1"}}));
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
    EXPECT_FALSE(file.save({{"computer/games", "1"}}));
    EXPECT_TRUE(QFileInfo(path).isDir());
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
